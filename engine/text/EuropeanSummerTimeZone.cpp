/*
 * Computes the UTC offset for an instant by finding that year's two change instants and testing
 * whether the instant lies between them. No state is kept beyond the base offset, so the changes
 * are worked out anew on each query.
 */
#include "engine/text/EuropeanSummerTimeZone.h"

#include "engine/text/DateTime.h"
#include "engine/text/FixedOffsetTimeZone.h"

namespace eng {

namespace {

// Steps back from the month's last day by its weekday number, Sunday being 0. March 2026 ends on a
// Tuesday (2), so 31 - 2 gives Sunday the 29th.
int64_t LastSundayAt0100Utc(int year, int month) {
    const DateTime last = *DateTime::TryFromParts(year, month, DateTime::DaysInMonth(year, month),
                                                  1, 0, 0, 0, DateTimeKind::Utc);
    return last.AddDays(-last.DayOfWeek()).Ticks();
}

}  // namespace

std::string EuropeanSummerTimeZone::Name() const {
    return FixedOffsetTimeZone(baseOffsetMinutes_).Name() + " with summer time";
}

int64_t EuropeanSummerTimeZone::SummerStartUtc(int year) { return LastSundayAt0100Utc(year, 3); }
int64_t EuropeanSummerTimeZone::SummerEndUtc(int year) { return LastSundayAt0100Utc(year, 10); }

bool EuropeanSummerTimeZone::IsSummerTime(int64_t utcTicks) const {
    const int year = DateTime(utcTicks, DateTimeKind::Utc).Year();
    // The start instant already counts as summer, the end instant no longer does.
    return utcTicks >= SummerStartUtc(year) && utcTicks < SummerEndUtc(year);
}

TimeSpan EuropeanSummerTimeZone::UtcOffset(int64_t utcTicks) const {
    const int minutes = baseOffsetMinutes_ + (IsSummerTime(utcTicks) ? 60 : 0);
    return TimeSpan(minutes * TimeSpan::TicksPerMinute);
}

}  // namespace eng
