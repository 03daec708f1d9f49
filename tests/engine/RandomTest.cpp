// The seeded generator: same seed, same game; empty ranges; both float ends; scripted draws.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace eng {
namespace {

// Random keeps its seed and its scripted draws in static state that the tests share, so the
// fixture resets it on both sides. Without this a queued value left by one test would answer
// another's first draw.
class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }
};

// Mixes the three kinds of draw, 24 values in all, so that two runs agree only if each kind uses
// up the generator alike. Every int and float here is exact as a double, so comparing the vectors
// hides no rounding.
std::vector<double> Draws(int seed) {
    Random::InitState(seed);
    std::vector<double> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(15.0f, 20.0f));
        out.push_back(Random::value());
    }
    return out;
}

TEST_F(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));

    // These come from the standard Mersenne Twister and our own mapping, so they must not
    // change with the compiler or the standard library.
    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{374, 796, 950, 183, 731, 779}));
    // This is the seventh draw after the seed: the expected value holds only with the six integer
    // draws before it.
    EXPECT_FLOAT_EQ(Random::Range(15.0f, 20.0f), 17.9932919f);
}

TEST_F(RandomTest, IntegerRangesLeaveOutTheUpperEnd) {
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    // With 3000 draws over three values the standard deviation is about 26, so 120 allows more
    // than four of them.
    for (int count : seen) EXPECT_NEAR(count, 1000, 120);

    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-5, -2);
        ASSERT_TRUE(v >= -5 && v < -2) << v;
    }
    // The widest range does not overflow.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    EXPECT_EQ(Random::FloatFromBits(0, 15.0f, 20.0f), 15.0f);
    EXPECT_EQ(Random::FloatFromBits(UINT32_MAX, 15.0f, 20.0f), 20.0f);
    EXPECT_EQ(Random::FloatFromBits(UINT32_MAX - 1, 15.0f, 20.0f), 20.0f);  // rounds to the end
    EXPECT_EQ(Random::FloatFromBits(0, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Random::FloatFromBits(UINT32_MAX, 0.0f, 1.0f), 1.0f);
    // Integer division gives 2147483647, just under the true middle, hence a tolerance.
    EXPECT_NEAR(Random::FloatFromBits(UINT32_MAX / 2, 15.0f, 20.0f), 17.5f, 1e-5f);
    // The width of this range is twice the largest float, which is infinity in float arithmetic,
    // yet the top must come out finite.
    EXPECT_EQ(Random::FloatFromBits(UINT32_MAX, -std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::max()),
              std::numeric_limits<float>::max());

    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(15.0f, 20.0f);
        ASSERT_GE(v, 15.0f);
        ASSERT_LE(v, 20.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sum += u;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST_F(RandomTest, EmptyAndBrokenRangesGiveMinAndDrawNothing) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    Random::InitState(7);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
    // A NaN lower end cannot be returned as the minimum, so the result is 0; a NaN or infinite
    // upper end still gives the minimum.
    EXPECT_EQ(Random::Range(nan, 1.0f), 0.0f);
    EXPECT_EQ(Random::Range(1.0f, nan), 1.0f);
    EXPECT_EQ(Random::Range(1.0f, inf), 1.0f);
    EXPECT_FALSE(std::isnan(Random::Range(-inf, inf)));
    // If one of the eight calls above had drawn, this value would differ from the first draw after
    // a fresh seed below.
    const int afterEmpty = Random::Range(0, 1'000'000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1'000'000), afterEmpty);
}

TEST_F(RandomTest, ScriptedValuesComeFirstAndAreKeptInRange) {
    Random::InitState(1);
    const int firstDraw = Random::Range(0, 100);
    Random::InitState(1);

    // For the range 0 to 5 the usable integers are 0 to 4, so 7 is pulled down to 4 and -1 up to
    // 0.
    Random::ScriptInts({2, 7, -1});
    // 99 becomes 1 in value(), and the NaN becomes the lower end, 15.
    Random::ScriptFloats({17.5f, 0.25f, 99.0f, std::nanf("")});
    EXPECT_EQ(Random::Range(0, 5), 2);
    EXPECT_EQ(Random::Range(0, 5), 4);
    EXPECT_EQ(Random::Range(0, 5), 0);
    EXPECT_EQ(Random::Range(3, 3), 3);  // empty: takes nothing
    EXPECT_EQ(Random::Range(15.0f, 20.0f), 17.5f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::Range(15.0f, 20.0f), 15.0f);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    // Scripted draws leave the generator where it was.
    EXPECT_EQ(Random::Range(0, 100), firstDraw);

    Random::ScriptInts({1});
    Random::ClearScript();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace eng
