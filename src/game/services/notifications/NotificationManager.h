#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// The device keeps one pending notification for each.
enum class NotificationId { Default, DailyReward, NewMission };

struct NotificationInfo {
    static void Describe(TypeBuilder<NotificationInfo>& type);

    NotificationId id = NotificationId::Default;
    std::string title;
    std::string message;
    bool hasPreferredTime = false;
    DateTime preferredTime;  ///< Only its time of day counts.
};

/// Schedules the device's local notifications. Dates are local.
class NotificationManager {
public:
    /// Does nothing for an id that the notification table lacks.
    static void ScheduleLocalNotification(NotificationId id, DateTime fireDate, bool cancelExisting = true);
    static void ScheduleLocalNotification(const NotificationInfo& info, DateTime fireDate);
    static void ScheduleLocalNotification(const NotificationInfo& info, TimeSpan delay);
    static void ScheduleLocalNotification(DateTime fireDate, int id, std::string_view title, std::string_view message);
    static void ScheduleLocalNotification(TimeSpan delay, int id, std::string_view title, std::string_view message);

    static void CancelLocalNotification(NotificationId id) { CancelLocalNotification(int(id)); }
    static void CancelLocalNotification(int id);
    static void CancelAllLocalNotifications();
};

}  // namespace kova
