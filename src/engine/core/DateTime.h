/*
 * Models time as a single 64-bit tick count, read either as a length (TimeSpan) or as a point
 * (DateTime). Subtracting two points gives a length, and adding a length to a point gives a point.
 * Clock parts come from integer division of the ticks, while year, month and day need the calendar
 * and are worked out in the source file.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double totalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalSeconds() / 3600; }
    double totalDays() const { return totalSeconds() / 86'400; }
    // Days are the whole count, but hours, minutes and seconds wrap: 26.5 hours give days 1, hours
    // 2, minutes 30, and totalHours 26.5. Division truncates towards zero, so the parts of a
    // negative span are negative or zero.
    int days() const { return int(ticks / kTicksPerDay); }
    int hours() const { return int(ticks / kTicksPerSecond / 3600 % 24); }
    int minutes() const { return int(ticks / kTicksPerSecond / 60 % 60); }
    int seconds() const { return int(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

/// A date and time of day without a zone, in ticks of 100 ns since 1 January of the year 1.
struct DateTime {
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "2026-03-01", "2026-03-01 18:30" and "2026-03-01T18:30:00.25". A zone at the end is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    // Day 0, 1 January of the year 1, is a Monday, hence the + 1. For 1 January 1970, (719,162 +
    // 1) % 7 is 4, a Thursday.
    int dayOfWeek() const { return int((ticks / TimeSpan::kTicksPerDay + 1) % 7); }  ///< 0 is Sunday.
    TimeSpan timeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    DateTime date() const { return *this - timeOfDay(); }  ///< The midnight that began this day.
    double unixSeconds() const;
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    // A day is a fixed 86,400 seconds, so adding whole days keeps the time of day.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

    std::int64_t ticks = 0;
};

}  // namespace kova
