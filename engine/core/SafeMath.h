#pragma once
// Float-to-integer conversions that cannot go wrong: NaN becomes 0 and values beyond the target
// type stop at its ends, where a plain cast would be undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

// Truncates toward zero (2.9 -> 2, -2.9 -> -2).
inline int64_t SafeToInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();  // 2^63
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

inline int SafeToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

inline int64_t SafeToInt64(float v) { return SafeToInt64(static_cast<double>(v)); }
inline int SafeToInt(float v) { return SafeToInt(static_cast<double>(v)); }

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// floating-point rounding mode is.
inline double RoundHalfToEven(double v) {
    if (!std::isfinite(v)) return v;
    const double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

inline int SafeRoundToInt(double v) { return SafeToInt(RoundHalfToEven(v)); }
inline int64_t SafeRoundToInt64(double v) { return SafeToInt64(RoundHalfToEven(v)); }
inline int SafeFloorToInt(double v) { return SafeToInt(std::floor(v)); }
inline int SafeCeilToInt(double v) { return SafeToInt(std::ceil(v)); }

}  // namespace eng
