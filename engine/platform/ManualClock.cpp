/*
 * Keeps the time as whole base ticks plus a running sum of seconds and joins them only in UtcNow,
 * so rounding errors do not pile up from frame to frame.
 */
#include "engine/platform/ManualClock.h"

#include <cmath>

namespace eng {

ManualClock::ManualClock(DateTime startUtc) { Set(startUtc); }

DateTime ManualClock::UtcNow() {
    const double ticks =
        std::round(advancedSeconds_ * static_cast<double>(TimeSpan::TicksPerSecond));
    // Tested before the cast below, since converting a double beyond the range of int64_t is
    // undefined.
    if (ticks >= static_cast<double>(DateTime::MaxTicks))
        return DateTime::MaxValue(DateTimeKind::Utc);
    if (ticks <= -static_cast<double>(DateTime::MaxTicks))
        return DateTime::MinValue(DateTimeKind::Utc);
    return DateTime(baseTicks_ + static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

void ManualClock::Set(DateTime time) {
    baseTicks_ = (time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time).Ticks();
    advancedSeconds_ = 0;
}

void ManualClock::Advance(double seconds) {
    if (std::isfinite(seconds)) advancedSeconds_ += seconds;
}

void ManualClock::Advance(TimeSpan span) {
    // Goes into the base, leaving the summed seconds untouched.
    baseTicks_ = DateTime(baseTicks_, DateTimeKind::Utc).Add(span).Ticks();
}

}  // namespace eng
