/*
 * Provides a local advertising identifier and local reminders, both kept on disk between runs.
 * Reminders are saved at each change, and a routine started by the constructor looks through them
 * and shows those that are due, one at a time.
 */
#include "providers/device/LocalDevice.h"

#include "providers/standin/RandomName.h"
#include "providers/standin/StandInSheet.h"

namespace kova {

std::shared_ptr<AdvertisingIdService> AdvertisingIdService::MakeStandIn() {
    return std::make_shared<LocalAdvertisingId>();
}

void LocalAdvertisingId::Request(std::function<void(const AdvertisingId&)> done) {
    auto identifier = Load<std::string>();
    // Only the first request finds nothing stored and makes a name. Later ones, in later runs too,
    // give the same one.
    if (identifier.empty()) Save(identifier = RandomName());
    Answer([=, this] { done({identifier, behaviour != Behaviour::Cancel, isFailing() ? "Unavailable" : ""}); });
}

KOVA_TYPE(LocalNotifications::Pending) { KOVA_FIELDS(id, due, title, message); }

std::shared_ptr<NotificationService> NotificationService::MakeStandIn() {
    return std::make_shared<LocalNotifications>();
}

LocalNotifications::LocalNotifications() : StandIn("Notifications") { Start(ShowWhenDue()); }

void LocalNotifications::Schedule(const LocalNotification& notification) {
    if (isFailing()) return;
    // Removing the old entry first keeps one reminder for each id, and restarts its delay from
    // now.
    std::erase_if(pending_, [&](const Pending& other) { return other.id == notification.id; });
    pending_.push_back(
        {notification.id, Time::localDate() + notification.delay, notification.title, notification.message});
    Save(pending_);
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(pending_, [=](const Pending& other) { return other.id == id; }) > 0) Save(pending_);
}

void LocalNotifications::CancelAll() {
    pending_.clear();
    Save(pending_);
}

Routine LocalNotifications::ShowWhenDue() {
    for (;;) {
        co_await RealSeconds(1);
        // The earliest reminder is enough to look at: if it is not due, none is.
        const auto first = std::ranges::min_element(pending_, {}, &Pending::due);
        if (first == pending_.end() || first->due > Time::localDate() || behaviour == Behaviour::Hang) continue;

        const Ref<StandInSheet> banner = StandInSheet::Show("Notification", {first->title, first->message});
        // Removed as soon as it is shown, so a restart does not show it again. This also ends the
        // use of first, since erasing invalidates it.
        Cancel(first->id);
        // Waits for the banner to go, so that two due reminders do not overlap.
        co_await While([=] { return bool(banner); });
    }
}

}  // namespace kova
