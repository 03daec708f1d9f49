#pragma once
// One dish of the menu: its level, stars, cooking time, reward per portion, the price of its
// next upgrade, its cooking stations and the flags that survive a restart. Orders, chefs and
// panels hold references to the menu's own dishes, so a change made by one is seen by all.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/kitchen/CookingStation.h"
#include "game/money/BigIntegerValue.h"

namespace eng {
class FieldVisitor;
struct Sprite;
}  // namespace eng

namespace game {

struct Dish {
    std::string nameDish;
    const eng::Sprite* spriteDish = nullptr;
    int32_t currentBoosReward = 1;
    float currentBoosPreparationTime = 1;
    std::string nameDishKey;
    int32_t baseWeight = 0;
    int32_t weight = 0;
    std::vector<CookingStation> cookingStations;
    eng::Ref<eng::GameObject> stationManager;
    eng::Ref<eng::GameObject> buyStation;
    float curentPreparationTime = 0;
    int32_t currentLevel = 1;
    BigIntegerValue currentUpgradeCost;
    BigIntegerValue currentReward;
    int32_t currentStars = 0;
    bool isNewlyOpened = false;
    bool secondStationOpened = false;
    std::vector<int32_t> starUnlockLevels;
    std::vector<int32_t> stationUnlockLevels;
    float preparationTimes = 0;
    bool isAvailable = false;
    bool maxLevelReached = false;

    // The draw weight: the one set through SetWeight once it is above 0, else the base weight.
    int32_t Weight() const { return weight > 0 ? weight : baseWeight; }
    void SetWeight(int32_t v) { weight = v; }
    int32_t ResetWeightToBase() const { return baseWeight; }
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool v) { isAvailable = v; }
    // Bought, with at least one open station: the kitchen can cook it now.
    bool CanBeCooked() const;
    bool MaxLevelReached() const { return maxLevelReached; }
    void SetMaxLevelReached(bool v) { maxLevelReached = v; }

    // Level at least 1, the cooking time, then the cost and reward of the level.
    void InitializeFromData();
    // The cooking time from the base time and the saved divisor, in whole tenths rounded up: the
    // time a restart rebuilds, so a booster bought now gives the same time as after a restart.
    void RecalcPreparationTime();
    // Cost and reward of the current level for the dish key `dish` (the dish's own name). A
    // name outside the formula table keeps the editor's cost and reward.
    void RecalcDish(const std::string& dish);

    // The level at which every formula value still fits a float; the maximum dish level must
    // stay at or below it.
    static constexpr int32_t kHighestFiniteLevel = 440;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
