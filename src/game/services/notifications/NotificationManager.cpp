/*
 * Turns a request for a local notification into a delay and finished text, and hands both to the
 * device's notification service. The overloads form a chain: an id is looked up in a table loaded
 * from XML, the entry may move the fire time to its preferred time of day, the date becomes a
 * delay from now, and the last overload translates the text and schedules it. A call may enter the
 * chain at any link and then skips the steps before it.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/core/Time.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/localization/LocalizationManager.h"
#include "providers/device/NotificationService.h"

namespace kova {
namespace {

using Lookup = std::map<NotificationId, NotificationInfo>;

// Keyed by id, so a repeated id keeps its last entry. If the resource cannot be read the table
// stays empty, and scheduling by id then does nothing.
AppState<Lookup> notificationInfoLookup{[] {
    Lookup lookup;
    using List = std::vector<NotificationInfo>;
    if (const auto list = DataSerializer::DeserializeXmlInResources<List>("Notification/NotificationInfoList")) {
        for (const NotificationInfo& info : *list) lookup[info.id] = info;
    }
    return lookup;
}};

}  // namespace

KOVA_ENUM(NotificationId, Default, DailyReward, NewMission);
KOVA_TYPE(NotificationInfo) { KOVA_FIELDS(id, title, message, hasPreferredTime, preferredTime); }

void NotificationManager::ScheduleLocalNotification(NotificationId id, DateTime fireDate, bool cancelExisting) {
    const auto info = notificationInfoLookup->find(id);
    if (info == notificationInfoLookup->end()) return;

    // Comes after the lookup, so an unknown id leaves pending notifications untouched.
    if (cancelExisting) CancelLocalNotification(id);
    ScheduleLocalNotification(info->second, fireDate);
}

void NotificationManager::ScheduleLocalNotification(const NotificationInfo& info, DateTime fireDate) {
    // Keeps the day of fireDate and replaces its time: a preferred 09:30:15.7 adds 34215 whole
    // seconds to midnight. The result can be earlier than the fireDate passed in.
    if (info.hasPreferredTime)
        fireDate = fireDate.date().AddSeconds(std::floor(info.preferredTime.timeOfDay().totalSeconds()));
    ScheduleLocalNotification(fireDate, int(info.id), info.title, info.message);
}

// The delay is used as given; the entry's preferred time plays no part here.
void NotificationManager::ScheduleLocalNotification(const NotificationInfo& info, TimeSpan delay) {
    ScheduleLocalNotification(delay, int(info.id), info.title, info.message);
}

void NotificationManager::ScheduleLocalNotification(DateTime fireDate, int id, std::string_view title,
                                                    std::string_view message) {
    ScheduleLocalNotification(fireDate - Time::localDate(), id, title, message);
}

void NotificationManager::ScheduleLocalNotification(TimeSpan delay, int id, std::string_view title,
                                                    std::string_view message) {
    // Translated when scheduling, so the text is in the language of that moment and not of the
    // moment it is shown.
    const std::string text = LocalizationManager::Localize(message);
    NotificationService::current().Schedule({.id = id,
                                             .delay = delay,
                                             .title = LocalizationManager::Localize(title),
                                             .message = text,
                                             .ticker = text,
                                             .sound = true,
                                             .vibrate = true,
                                             .light = true,
                                             .smallIcon = "message",
                                             .smallIconColor = Color::Hex(0xFFFFFF),
                                             .largeIcon = "app_icon"});
}

void NotificationManager::CancelLocalNotification(int id) { NotificationService::current().Cancel(id); }

void NotificationManager::CancelAllLocalNotifications() { NotificationService::current().CancelAll(); }

}  // namespace kova
