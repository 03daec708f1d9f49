/*
 * Formats the name of a constant offset and converts local ticks to UTC by subtracting that
 * offset, with DateTime clamping the result to the calendar.
 */
#include "engine/text/FixedOffsetTimeZone.h"

#include <cstdio>

#include "engine/text/DateTime.h"

namespace eng {

std::string FixedOffsetTimeZone::Name() const {
    if (offsetMinutes_ == 0) return "UTC";
    // The sign is printed separately, so -330 splits into 5 and 30 and gives "UTC-05:30".
    const int m = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    char buf[32];
    std::snprintf(buf, sizeof buf, "UTC%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', m / 60,
                  m % 60);
    return buf;
}

int64_t FixedOffsetTimeZone::LocalToUtc(int64_t localTicks) const {
    return DateTime(localTicks, DateTimeKind::Local)
        .AddTicks(-int64_t{offsetMinutes_} * TimeSpan::TicksPerMinute)
        .Ticks();
}

}  // namespace eng
