/*
 * Converts fractional units to ticks, does clamped integer arithmetic on them and prints them. The
 * unit factories differ only in the factor given to FromUnits, which rounds to a whole tick before
 * SaturatingTicks narrows the double to an integer.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// 2^63 as a double: the first value that no longer fits into int64.
constexpr double kTwoPow63 = 9223372036854775808.0;

// The limits are tested first because casting an out-of-range double to an integer is undefined in
// C++. -2^63 itself fits, hence the strict comparison on the lower side.
int64_t SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    if (ticks >= kTwoPow63) return INT64_MAX;
    if (ticks < -kTwoPow63) return INT64_MIN;
    return static_cast<int64_t>(ticks);
}

TimeSpan FromUnits(double value, double ticksPerUnit) {
    return TimeSpan(SaturatingTicks(std::round(value * ticksPerUnit)));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, static_cast<double>(TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, static_cast<double>(TicksPerDay));
}

// Rounds to milliseconds before scaling: 61.0006 s is 61000.6 ms, becomes 61001 ms and so
// 610,010,000 ticks.
TimeSpan TimeSpan::FromSecondsRoundedToMs(double seconds) {
    const double ms = std::round(seconds * 1000.0);  // std::round takes halves away from zero
    const double ticks = ms * static_cast<double>(TicksPerMillisecond);
    int64_t t = SaturatingTicks(ticks);
    // Saturation must not leave a fraction of a millisecond behind.
    return TimeSpan(t - t % TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

// The most negative count has no positive counterpart in int64, so its negation gives the maximum.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t r;
    // A sum overflows only when both operands have the same sign, so the sign of `other` tells
    // which end was passed.
    if (__builtin_add_overflow(ticks_, other.ticks_, &r))
        r = other.ticks_ > 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t r;
    // A difference overflows only when the signs differ: subtracting a negative value passes the
    // upper end, a positive one the lower.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r))
        r = other.ticks_ < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(r);
}

// Days and fraction appear only when they are not zero. -905,000,000 ticks are 90.5 seconds below
// zero and print as "-00:01:30.5000000".
std::string TimeSpan::ToConstantString() const {
    // Work on the magnitude as unsigned so that the most negative span prints too.
    const bool negative = ticks_ < 0;
    const uint64_t mag =
        negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = mag / TicksPerDay;
    const uint64_t inDay = mag % TicksPerDay;
    const unsigned hours = static_cast<unsigned>(inDay / TicksPerHour);
    const unsigned minutes = static_cast<unsigned>(inDay / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(inDay / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(inDay % TicksPerSecond);

    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days != 0)
        n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

}  // namespace eng
