#pragma once

#include "providers/device/AdvertisingIdService.h"
#include "providers/device/NotificationService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// A random identifier, made once. A cancelling stand-in is a player who has switched tracking off.
class LocalAdvertisingId : public AdvertisingIdService, public StandIn {
public:
    LocalAdvertisingId() : StandIn("AdvertisingId") {}

    void Request(std::function<void(const AdvertisingId&)> done) override;
};

/// Keeps reminders in the data folder, and shows each as a banner once it is due and the game is running.
class LocalNotifications : public NotificationService, public StandIn {
public:
    struct Pending {
        static void Describe(TypeBuilder<Pending>& type);

        int id = 0;
        DateTime due;  ///< Local.
        std::string title;
        std::string message;
    };

    LocalNotifications();

    const std::vector<Pending>& pending() const { return pending_; }

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    Routine ShowWhenDue();

    std::vector<Pending> pending_ = Load<std::vector<Pending>>();
};

}  // namespace kova
