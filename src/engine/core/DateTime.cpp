/*
 * Turns tick counts into calendar dates and ISO text, and back. Ticks count from the year 1 while
 * std::chrono counts days from 1970, so calendar work shifts by kDaysBefore1970. Parsing eats a
 * string_view from the front: a helper removes what it has read, so the order of the calls is the
 * grammar.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace kova {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr DateTime kUnixEpoch{kDaysBefore1970 * TimeSpan::kTicksPerDay};

chrono::year_month_day CalendarDay(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

/// Takes a run of digits off the front of a text; -1 when there is none.
int TakeNumber(std::string_view& text, std::size_t maxDigits) {
    // When only digits are left the search gives npos, the largest value, and text.size() wins.
    // With a limit of 4, "20260301" yields 2026 and leaves "0301".
    const std::size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), maxDigits});
    const int number = ParseInt(text.substr(0, digits)).value_or(-1);
    text.remove_prefix(digits);
    return number;
}

bool Skip(std::string_view& text, std::string_view anyOf) {
    if (text.empty() || anyOf.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

// A missing minute becomes -1 and fails the range check, while missing seconds count as 0: "18:30"
// is read, "18" is not.
std::optional<TimeSpan> TakeTimeOfDay(std::string_view& text) {
    const int hour = TakeNumber(text, 2);
    const int minute = Skip(text, ":") ? TakeNumber(text, 2) : -1;
    const int second = Skip(text, ":") ? TakeNumber(text, 2) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};

    TimeSpan time = TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
    if (!Skip(text, ".")) return time;
    // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits unit is 0, so further
    // digits are consumed but add nothing.
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10;; unit /= 10) {
        const int digit = TakeNumber(text, 1);
        if (digit < 0) return time;
        time.ticks += digit * unit;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // 3.2e11 seconds make 3.2e18 ticks, within the 9.2e18 of an int64, so a huge or infinite input
    // cannot overflow llround.
    constexpr double kTenThousandYears = 3.2e11;
    return {std::llround(Clamp(seconds, -kTenThousandYears, kTenThousandYears) * kTicksPerSecond)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // A day past the month's end rolls over here, 30 February 2026 becoming 2 March, so Parse has
    // to check the date before it calls this.
    const chrono::sys_days days = chrono::year(year) / month / day;
    const std::int64_t seconds = days.time_since_epoch().count() * 86'400 + hour * 3600 + minute * 60 + second;
    return kUnixEpoch + TimeSpan{seconds * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) { return kUnixEpoch.AddSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const int year = TakeNumber(text, 4);
    const int month = Skip(text, "-/") ? TakeNumber(text, 2) : -1;
    const int day = Skip(text, "-/") ? TakeNumber(text, 2) : -1;
    if (year < 1 || month < 1 || day < 1 || !(chrono::year(year) / month / day).ok()) return {};

    const std::optional<TimeSpan> time = Skip(text, "T ") ? TakeTimeOfDay(text) : TimeSpan();
    if (!time || !(text.empty() || Skip(text, "Z+-"))) return {};
    return From(year, month, day) + *time;
}

int DateTime::year() const { return int(CalendarDay(*this).year()); }
int DateTime::month() const { return int(unsigned(CalendarDay(*this).month())); }
int DateTime::day() const { return int(unsigned(CalendarDay(*this).day())); }
double DateTime::unixSeconds() const { return (*this - kUnixEpoch).totalSeconds(); }

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
    if (const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        // A tick is the seventh decimal, hence the padding: 2,500,000 becomes ".2500000", then
        // ".25". The fraction is not zero, so trimming stops before it reaches the dot.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace kova
