#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

namespace kova {

class UIUtility {
public:
    /// Hours, minutes and seconds; whole days are left out.
    static std::string GetTimerString(TimeSpan time) {
        return Format("{0:00}:{1:00}:{2:00}", time.hours(), time.minutes(), time.seconds());
    }
    static std::string GetTimerString(float seconds) { return GetTimerString(TimeSpan::FromSeconds(seconds)); }
};

}  // namespace kova
