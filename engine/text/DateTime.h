#pragma once
// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with a kind
// that says whether it is UTC, local or unspecified. Exit and booster times are stored as the
// culture's general text of one of these.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

namespace eng {

class TimeZone;

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks of 1970-01-01 00:00:00, where system clocks count from.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside the calendar are clamped to its first or last instant.
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : ticks_(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          kind_(kind) {}

    static constexpr DateTime MinValue(DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(0, kind);
    }
    static constexpr DateTime MaxValue(DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(MaxTicks, kind);
    }

    // Nullopt for a date that does not exist or a field out of range.
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour, int minute,
                                                int second, int millisecond, DateTimeKind kind);
    // For literal dates in code and tests; an impossible date logs an error and gives MinValue.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month out of 1..12

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday ... 6 = Saturday
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    // Each rounds to the nearest tick and stops at the ends of the calendar.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    // The plain difference of the two clock readings; kinds are not looked at.
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    // Comparisons look at the ticks only, like the subtraction.
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Utc and Unspecified values are taken as UTC; a Local value is returned as it is.
    DateTime ToLocalTime() const;  // through TimeZone::Local()
    DateTime ToLocalTime(const TimeZone& zone) const;
    // Local and Unspecified values are taken as local; a Utc value is returned as it is.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const TimeZone& zone) const;

    // The culture's general text: date and time to the whole second, no zone mark.
    std::string ToString() const;  // Culture::Current()
    std::string ToString(const Culture& culture) const;
    // ISO 8601 with seven decimals: "Z" for Utc, the zone's offset for Local, none otherwise.
    // TryParse reads it back as the same instant.
    std::string ToIsoString() const;
    std::string ToIsoString(const TimeZone& zone) const;

    // Reads the culture's general text or ISO 8601 ("2026-05-01T10:20:30.1234567Z",
    // "...+03:00", or no zone mark). A text without a zone mark counts as UTC; one with "Z"
    // or an offset gives that UTC instant. Anything else, trailing text included, is nullopt.
    static std::optional<DateTime> TryParse(std::string_view text,
                                            const Culture& culture = Culture::Current());

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
