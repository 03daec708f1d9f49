/*
 * Checks how a dish's level turns into an upgrade cost, a reward and a cooking time, without a
 * scene. MakeDish only fills in the inputs; a test then calls RecalcDish for cost and reward, or
 * InitializeFromData, which also repairs a bad level or divisor and sets the cooking time. Results
 * are compared exactly, as decimal strings or floats, so a change in rounding or in the order of
 * operations shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "game/kitchen/Dish.h"

namespace kitchentest {
namespace {

// The defaults are neutral: a reward factor of 1 and a time divisor of 1. Nothing is calculated
// yet, so cost and reward are not meaningful until the test asks for them.
game::Dish MakeDish(const std::string& name, int level, int rewardFactor = 1) {
    game::Dish d;
    d.nameDish = name;
    d.currentLevel = level;
    d.currentBoosReward = rewardFactor;
    d.currentBoosPreparationTime = 1;
    d.preparationTimes = 3;
    return d;
}

// Expected values were worked out separately, step by step in single precision with powf
// (each product and sum stored as a float), not with the game's code.
TEST(DishFormula, CostAndRewardByLevel) {
    // Cost and reward are strings because the largest ones do not fit a 64-bit integer.
    struct Case {
        const char* dish;
        int level;
        const char* cost;
        const char* reward;
    };
    // The dish_01 rows come in pairs around the levels where the reward multiplier rises: 9 and
    // 10, 24 and 25, up to 249 and 250. The reward jumps there, as from 74 to 156, while the cost
    // climbs at its usual pace, from 137 to 160. A threshold moved by one level breaks one row of
    // its pair.
    const Case cases[] = {
        {"dish_01", 1, "4", "13"},
        {"dish_01", 2, "5", "14"},
        {"dish_01", 9, "13", "18"},
        {"dish_01", 10, "15", "38"},  // 18.76 rounds up to 19, then the multiplier doubles it
        {"dish_01", 24, "137", "74"},
        {"dish_01", 25, "160", "156"},
        {"dish_01", 49, "7228", "512"},
        {"dish_01", 50, "8473", "1080"},
        {"dish_01", 74, "384122", "3672"},
        {"dish_01", 75, "450284", "7744"},
        {"dish_01", 99, "20413762", "26640"},
        {"dish_01", 100, "23929940", "56096"},
        {"dish_01", 149, "57654558720", "703744"},
        {"dish_01", 150, "67585228800", "1482048"},
        {"dish_01", 199, "162833518034944", "18618112"},
        {"dish_01", 200, "190880677888000", "39209984"},
        {"dish_01", 249, "459890048490274816", "492615808"},
        {"dish_01", 250, "539103470360199168", "1037454848"},
        {"dish_02", 1, "42", "108"},
        {"dish_02", 30, "5547", "3128"},
        {"dish_03", 1, "5932", "10552"},
        {"dish_03", 30, "841022", "199928"},
        {"dish_04", 1, "237969", "263514"},
        {"dish_04", 30, "36786612", "4851416"},
        // Past 2^63: the exact float value, not a clipped 64-bit integer.
        {"dish_04", 181, "9214613876983726080", "219883388928"},
        {"dish_04", 182, "10963930829461389312", "231768752128"},
        {"dish_04", 440, "328125841053664987323066311059227803648", "733808975136423936"},
        {"dish_02", 440, "6457724737422520129743618157051904", "319479871002640384"},
    };
    for (const Case& c : cases) {
        game::Dish d = MakeDish(c.dish, c.level);
        d.RecalcDish(d.nameDish);
        EXPECT_EQ(d.currentUpgradeCost.ToString(), c.cost) << c.dish << " level " << c.level;
        EXPECT_EQ(d.currentReward.ToString(), c.reward) << c.dish << " level " << c.level;
    }
}

TEST(DishFormula, RewardFactorMultipliesTheRewardExactlyAndLeavesTheCost) {
    game::Dish d = MakeDish("dish_01", 10, 3);
    d.RecalcDish("dish_01");
    // The factor is applied after rounding: 38 x 3 = 114. Multiplying the unrounded 18.76 by 2 and
    // 3 first would give 112.56, which rounds up to 113.
    EXPECT_EQ(d.currentReward.ToString(), "114");
    EXPECT_EQ(d.currentUpgradeCost.ToString(), "15");
    game::Dish big = MakeDish("dish_04", 440, 3);
    big.RecalcDish("dish_04");
    // The level 440 reward times three to the last digit, so the product is made on whole numbers
    // and not on floats.
    EXPECT_EQ(big.currentReward.ToString(), "2201426925409271808");
}

TEST(DishFormula, OtherNamesKeepTheirEditorCostAndRewardButGetACookingTime) {
    game::Dish d = MakeDish("soup", 7);
    d.currentUpgradeCost.SetValue(77);
    d.currentReward.SetValue(5);
    d.preparationTimes = 4;
    d.currentBoosPreparationTime = 1.5f;
    // Only names with a price formula get cost and reward replaced. The cooking time is worked out
    // for this one too: 4 / 1.5 = 2.67, rounded up to 2.7.
    d.InitializeFromData();
    EXPECT_EQ(d.currentUpgradeCost.ToString(), "77");
    EXPECT_EQ(d.currentReward.ToString(), "5");
    EXPECT_EQ(d.curentPreparationTime, 2.7f);
}

TEST(DishFormula, CookingTimeIsRoundedUpToATenthInSinglePrecision) {
    struct Case {
        float base, divisor, expected;
    };
    // Times that are already whole tenths must not move up: 5 / 2 is exactly 25 tenths and stays
    // 2.5, and a base of 0 stays 0.
    const Case cases[] = {
        {4, 1.5f, 2.7f},  // 26.67 tenths round up to 27
        {3, 1, 3.0f},    {5, 2, 2.5f}, {12, 2, 6.0f}, {8, 3, 2.7f}, {0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        game::Dish d = MakeDish("dish_01", 1);
        d.preparationTimes = c.base;
        d.currentBoosPreparationTime = c.divisor;
        d.InitializeFromData();
        // An exact float comparison: the result must be the very float nearest to 2.7, not one a
        // step away.
        EXPECT_EQ(d.curentPreparationTime, c.expected) << c.base << " / " << c.divisor;
    }
}

TEST(DishFormula, LevelZeroOrBelowStartsAsLevelOne) {
    for (int level : {0, -5}) {
        game::Dish d = MakeDish("dish_01", level);
        d.InitializeFromData();
        // The corrected level is written back to the dish, and cost and reward match the level 1
        // row of the table above.
        EXPECT_EQ(d.currentLevel, 1);
        EXPECT_EQ(d.currentUpgradeCost.ToString(), "4");
        EXPECT_EQ(d.currentReward.ToString(), "13");
    }
}

TEST(DishFormula, ABrokenCookingDivisorCountsAsNoBooster) {
    // Dividing by these would give an infinite, negative, undefined or zero time. Each is replaced
    // by 1, so the base of 5 comes through unchanged, and the field itself is repaired.
    for (float divisor : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), INFINITY}) {
        // Cleared for each divisor, so that a warning from the previous one cannot satisfy the
        // check.
        eng::Debug::ClearRecords();
        game::Dish d = MakeDish("dish_02", 1);
        d.preparationTimes = 5;
        d.currentBoosPreparationTime = divisor;
        d.InitializeFromData();
        EXPECT_EQ(d.curentPreparationTime, 5.0f) << divisor;
        EXPECT_EQ(d.currentBoosPreparationTime, 1.0f);
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "cooking-time divisor"));
    }
}

TEST(DishFormula, ALevelBeyondTheFloatRangeKeepsThePreviousValuesAndSaysSo) {
    eng::Debug::ClearRecords();
    // At level 440 the cost is about 3.28e38, just under the largest float, about 3.40e38. It
    // grows by roughly 19 percent a level, so 441 no longer fits.
    game::Dish d = MakeDish("dish_04", 440);
    d.RecalcDish("dish_04");
    const std::string cost = d.currentUpgradeCost.ToString();
    const std::string reward = d.currentReward.ToString();
    d.currentLevel = 441;  // the cost overflows the float here
    d.RecalcDish("dish_04");
    EXPECT_EQ(d.currentUpgradeCost.ToString(), cost);
    // The reward, about 7.3e17 at level 440, is far from overflowing, yet it is held back with the
    // cost so that the two still belong to the same level.
    EXPECT_EQ(d.currentReward.ToString(), reward);
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "beyond what the price formulas can reach"));
}

}  // namespace
}  // namespace kitchentest
