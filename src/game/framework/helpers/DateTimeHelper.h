#pragma once

#include <cmath>

#include "engine/core/Time.h"

namespace kova {

class DateTimeHelper {
public:
    /// A `DateTime` doesn't know its zone, so the caller says which it is in.
    enum class Zone { Local, Utc };

    /// Gives UTC.
    static DateTime ConvertUnixTimestampToDateTime(double timestamp) { return DateTime::FromUnixSeconds(timestamp); }

    /// Gives whole seconds.
    static double ConvertDateTimeToUnixTimestamp(DateTime dateTime, Zone zone = Zone::Local) {
        // The two clocks are read a moment apart, but zones differ by whole minutes.
        const double offset =
            zone == Zone::Local ? std::round((Time::localDate() - Time::utcDate()).totalMinutes()) * 60 : 0;
        return std::floor(dateTime.unixSeconds() - offset);
    }
};

}  // namespace kova
