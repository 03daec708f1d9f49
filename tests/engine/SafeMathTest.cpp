// Float-to-integer conversions at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/SafeMath.h"

namespace eng {
namespace {

// Each row goes through both widths, so one value can show where they part: 3e9 comes back whole
// from SafeToInt64 but clamps to kMax in SafeToInt.
TEST(SafeMathTest, TruncationMapsNanToZeroAndClampsTheRest) {
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    // 9223372036854775808.0 is 2^63, one more than kMax64 and the smallest positive double that no
    // longer fits; kMax64 itself has no exact double.
    const struct {
        double v;
        int64_t as64;
        int as32;
    } cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {0.0, 0, 0},
        {std::nan(""), 0, 0},
        {inf, kMax64, kMax},
        {-inf, kMin64, kMin},
        {1e20, kMax64, kMax},
        {-1e20, kMin64, kMin},
        {3e9, 3'000'000'000, kMax},
        {-3e9, -3'000'000'000, kMin},
        {9223372036854775808.0, kMax64, kMax},
        {2147483647.9, 2147483647, kMax},
        {-2147483648.9, -2147483648, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeToInt64(c.v), c.as64) << c.v;
        EXPECT_EQ(SafeToInt(c.v), c.as32) << c.v;
    }
    // The product is exactly 2500, so truncation has no fraction to lose here.
    EXPECT_EQ(SafeToInt(2.5f * 1000.0f), 2500);
    EXPECT_EQ(SafeToInt(std::nanf("")), 0);
    EXPECT_EQ(SafeToInt64(1e30f), kMax64);
}

// Exact ties tell this rule from rounding away from zero, which would turn 2.5 into 3; 2.4999 and
// 2.5000001 show that only a true tie looks at evenness.
TEST(SafeMathTest, RoundingTakesHalvesToTheEvenNeighbour) {
    const struct {
        double v;
        int rounded;
    } cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},       {3.5, 4},         {-0.5, 0}, {-2.5, -2},
        {-3.5, -4}, {2.4999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {7.0, 7},  {-7.49, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeRoundToInt(c.v), c.rounded) << c.v;
        EXPECT_EQ(SafeRoundToInt64(c.v), c.rounded) << c.v;
    }
    EXPECT_EQ(SafeRoundToInt(std::nan("")), 0);
    EXPECT_EQ(SafeRoundToInt(1e12), std::numeric_limits<int>::max());
    // Truncation would give 0 for this and for the next line.
    EXPECT_EQ(SafeFloorToInt(-0.5), -1);
    EXPECT_EQ(SafeCeilToInt(0.1), 1);
    // 1e300 is already whole but far beyond int64_t, so a detour through an integer would spoil
    // it.
    EXPECT_EQ(RoundHalfToEven(1e300), 1e300);
}

}  // namespace
}  // namespace eng
