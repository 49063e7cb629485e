#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "providers/Provider.h"

namespace kova {

struct LocalNotification {
    int id = 0;  ///< A later one with the same id takes this one's place.
    TimeSpan delay;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
};

/// Reminders that the device shows at a later time.
class NotificationService : public Provider<NotificationService> {
public:
    static std::shared_ptr<NotificationService> MakeStandIn();

    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace kova
