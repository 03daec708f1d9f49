#include "game/kitchen/Dish.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "game/money/Money.h"

namespace game {

namespace {

struct DishFormula {
    std::string_view key;
    float costRate;
    float costBase;
    float rewardRate;
    float rewardBase;
    float rewardAddend;
};

// Every constant is a float literal, so each is the float nearest its decimal value (2.7 too).
constexpr DishFormula kFormulas[] = {
    {"dish_01", 0.16f, 3.0f, 0.052f, 10.0f, 2.0f},
    {"dish_02", 0.17f, 35.0f, 0.069f, 100.0f, 0.0f},
    {"dish_03", 0.172f, 5000.0f, 0.054f, 10000.0f, 0.0f},
    {"dish_04", 0.175f, 200000.0f, 0.053f, 250000.0f, 0.0f},
};
constexpr float kGrowthBase = 2.7f;

const DishFormula* FindFormula(std::string_view key) {
    for (const DishFormula& f : kFormulas)
        if (f.key == key) return &f;
    return nullptr;
}

// Higher levels pay a doubling share on top of the curve.
int32_t LevelMultiplier(int32_t level) {
    if (level < 10) return 1;
    if (level < 25) return 2;
    if (level < 50) return 4;
    if (level < 75) return 8;
    if (level < 100) return 16;
    if (level < 150) return 32;
    if (level < 200) return 64;
    if (level < 250) return 128;
    return 256;
}

// The exact integer value of a float, truncated toward zero; false for NaN and infinities.
// High costs pass 2^63 long before the float overflows, so nothing goes through a 64-bit
// integer: the float is split into its 24-bit mantissa and a power of two.
bool ExactMoney(float value, Money& out) {
    if (!std::isfinite(value)) return false;
    const float whole = std::trunc(value);
    if (whole == 0.0f) {
        out = 0;
        return true;
    }
    int exponent = 0;
    const float fraction = std::frexp(whole, &exponent);  // whole = fraction * 2^exponent
    const auto mantissa = static_cast<int32_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    if (exponent <= 0) {
        // Below 2^24 the value fits the mantissa's own integer; exact, as `whole` has no fraction.
        out = mantissa / (int32_t{1} << -exponent);
        return true;
    }
    // Shifted in place: GCC 12 warns falsely (-Wmaybe-uninitialized) in release builds about a
    // temporary big integer shifted or divided here.
    out = mantissa;
    out <<= exponent;
    return true;
}

}  // namespace

void Dish::InitializeFromData() {
    if (currentLevel <= 0) currentLevel = 1;
    // A divisor of 0 (or a broken one) would make the cooking time endless; no booster at all is 1.
    if (!(currentBoosPreparationTime > 0.0f) || !std::isfinite(currentBoosPreparationTime)) {
        eng::Debug::LogWarning("Dish \"" + nameDish + "\": cooking-time divisor " +
                               std::to_string(currentBoosPreparationTime) +
                               " is not usable; 1 is used");
        currentBoosPreparationTime = 1.0f;
    }
    RecalcPreparationTime();
    RecalcDish(nameDish);
}

bool Dish::CanBeCooked() const {
    return isAvailable && std::any_of(cookingStations.begin(), cookingStations.end(),
                                      [](const CookingStation& s) { return s.IsOpen(); });
}

void Dish::RecalcPreparationTime() {
    const float tenths = std::ceil(preparationTimes / currentBoosPreparationTime * 10.0f);
    curentPreparationTime = tenths / 10.0f;
}

void Dish::RecalcDish(const std::string& dish) {
    const DishFormula* f = FindFormula(dish);
    if (!f) return;
    const float level = static_cast<float>(currentLevel);

    const float cost = std::ceil(std::pow(kGrowthBase, level * f->costRate) * f->costBase);
    const float reward =
        std::ceil(std::pow(kGrowthBase, level * f->rewardRate) * f->rewardBase + f->rewardAddend);
    const float multiplied = static_cast<float>(LevelMultiplier(currentLevel)) * reward;

    Money costMoney, rewardMoney;
    if (!ExactMoney(cost, costMoney) || !ExactMoney(multiplied, rewardMoney)) {
        eng::Debug::LogError(
            "Dish \"" + nameDish + "\": level " + std::to_string(currentLevel) +
            " is beyond what the price formulas can reach; cost and reward stay as they were");
        return;
    }
    currentUpgradeCost.SetValue(costMoney);
    currentReward.SetValue(Money(rewardMoney * currentBoosReward));
}

void Dish::Fields(eng::FieldVisitor& v) {
    v.Field("nameDish", nameDish);
    v.Field("spriteDish", spriteDish);
    v.Field("currentBoosReward", currentBoosReward);
    v.Field("currentBoosPreparationTime", currentBoosPreparationTime);
    v.Field("nameDishKey", nameDishKey);
    v.Field("baseWeight", baseWeight);
    v.Field("cookingStations", cookingStations);
    v.Field("stationManager", stationManager);
    v.Field("buyStation", buyStation);
    v.Field("curentPreparationTime", curentPreparationTime);
    v.Field("currentLevel", currentLevel);
    v.Field("currentUpgradeCost", currentUpgradeCost);
    v.Field("currentReward", currentReward);
    v.Field("currentStars", currentStars);
    v.Field("isNewlyOpened", isNewlyOpened);
    v.Field("secondStationOpened", secondStationOpened);
    v.Field("starUnlockLevels", starUnlockLevels);
    v.Field("stationUnlockLevels", stationUnlockLevels);
    v.Field("preparationTimes", preparationTimes);
    v.Field("isAvailable", isAvailable);
    v.Field("maxLevelReached", maxLevelReached);
}

}  // namespace game
