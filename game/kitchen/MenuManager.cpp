/*
 * Applies the saved dish records to the menu, writes them back, opens station boxes and picks the
 * dish for each new order. Start loads the records before it sets up the weights and pick counts,
 * so that this state is built from loaded dishes. A draw in GetRandomDish first tries two fixed
 * rules, then adjusts the weights to the kitchen queue and draws by weight. Weights, cut marks and
 * pick counts are keyed by the address of a dish inside `dishes`, so the vector must not grow,
 * shrink or be reordered once Start has run.
 */
#include "game/kitchen/MenuManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SafeMath.h"
#include "engine/text/Localization.h"
#include "game/core/DishSaveData.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/KitchenManager.h"

namespace game {

namespace {

void LogDishNotFound(const std::string& name) {
    eng::Debug::LogError("Блюдо с именем " + name + " не найдено в меню.");
}

// An unassigned object is skipped, so callers may pass optional parts without checking them.
void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Counts open stations, not bought ones: a station whose box still waits for a tap is bought but
// not counted.
int OpenStationCount(const Dish& dish) {
    return static_cast<int>(std::count_if(dish.cookingStations.begin(), dish.cookingStations.end(),
                                          [](const CookingStation& s) { return s.IsOpen(); }));
}

void WarnRepair(const Dish& dish, const std::string& what) {
    eng::Debug::LogWarning("Saved dish \"" + dish.nameDish + "\": " + what);
}

}  // namespace

Dish* MenuManager::FindDish(std::string_view name) {
    for (Dish& d : dishes)
        if (d.nameDish == name) return &d;
    return nullptr;
}

void MenuManager::Start() {
    if (maxLevelsForStations > Dish::kHighestFiniteLevel)
        eng::Debug::LogWarning("MenuManager: the maximum dish level " +
                               std::to_string(maxLevelsForStations) + " is above " +
                               std::to_string(Dish::kHighestFiniteLevel) +
                               ", past which prices leave the float range and stop changing");
    // The records come first because the steps below read the dishes: run later, they would change
    // dishes whose weights had already been taken.
    LoadDishStations();
    InitializeDishWeights();
    for (Dish& dish : dishes) {
        dish.InitializeFromData();
        dishConsecutiveCounts[&dish] = 0;
    }
}

// Records are matched to dishes by name, not by position, so reordering the menu keeps progress. A
// dish without a record keeps its scene values, and a record that names no dish on this menu is
// skipped.
void MenuManager::LoadDishStations() {
    GameDataManager* manager = GameDataManager::Instance.get();
    if (!manager) return;  // a level opened without the loading scene keeps its editor values
    for (const DishSaveData& record : manager->GetDishData()) {
        Dish* dish = FindDish(record.DishName);
        if (!dish) continue;
        ApplySavedRecord(*dish, record);
    }
}

// Copies one record into its dish, repairing values out of range, then brings the scene objects in
// line with the bought stations. It writes nothing to the save file; a repaired value gets there
// with the next SaveDishStations.
void MenuManager::ApplySavedRecord(Dish& dish, const DishSaveData& record) {
    const bool anyPurchased = std::find(record.ISPurchased.begin(), record.ISPurchased.end(),
                                        true) != record.ISPurchased.end();
    // A bought station makes the dish available even if the record's own flag says otherwise, so
    // stations in use never belong to a dish that cannot be ordered.
    dish.isAvailable = record.IsAvalibleDish || anyPurchased;

    // The save file is outside input: values that would break play are replaced, with a warning.
    dish.currentLevel = record.CurrentLevel;
    // The cap applies only when a maximum of at least 1 is set. With a maximum of 25, a saved
    // level 30 becomes 25; with a maximum of 0, 30 stays.
    if (maxLevelsForStations >= 1 && dish.currentLevel > maxLevelsForStations) {
        WarnRepair(dish, "CurrentLevel " + std::to_string(dish.currentLevel) +
                             " is above the maximum level " + std::to_string(maxLevelsForStations) +
                             "; the maximum is used");
        dish.currentLevel = maxLevelsForStations;
    }
    const auto starLevels = static_cast<int32_t>(dish.starUnlockLevels.size());
    dish.currentStars = record.CurrentStars;
    // There can be no more stars than star levels: with three levels, a saved 5 becomes 3 and a
    // saved -1 becomes 0.
    if (dish.currentStars < 0 || dish.currentStars > starLevels) {
        const int32_t fixed = std::clamp(dish.currentStars, 0, starLevels);
        WarnRepair(dish, "CurrentStars " + std::to_string(dish.currentStars) + " is outside 0.." +
                             std::to_string(starLevels) + "; " + std::to_string(fixed) +
                             " is used");
        dish.currentStars = fixed;
    }
    dish.currentBoosReward = record.CurrentBoosReward;
    if (dish.currentBoosReward < 1) {
        WarnRepair(dish, "CurrentBoosReward " + std::to_string(dish.currentBoosReward) +
                             " is below 1; 1 is used");
        dish.currentBoosReward = 1;
    }
    dish.currentBoosPreparationTime = record.CurrentBoosPreparationTime;
    // Written as a negated comparison so that NaN is caught too, since every comparison with NaN
    // is false. Infinity passes this half and is caught by the isfinite test.
    if (!(dish.currentBoosPreparationTime > 0.0f) ||
        !std::isfinite(dish.currentBoosPreparationTime)) {
        WarnRepair(dish, "CurrentBoosPreparationTime " +
                             std::to_string(dish.currentBoosPreparationTime) +
                             " is not a positive number; 1 is used");
        dish.currentBoosPreparationTime = 1.0f;
    }
    dish.isNewlyOpened = record.IsNewlyOpened;
    dish.secondStationOpened = record.SecondStationOpened;
    dish.maxLevelReached = record.MaxLevelReached;

    if (anyPurchased) {
        SetActive(dish.stationManager, true);
        SetActive(dish.buyStation, false);
    }
    // The record and the scene may list different numbers of stations. Only the common part is
    // applied; stations beyond it keep their scene state.
    const size_t n = std::min(dish.cookingStations.size(), record.ISPurchased.size());
    for (size_t i = 0; i < n; ++i) {
        CookingStation& station = dish.cookingStations[i];
        station.SetIsPurchased(record.ISPurchased[i]);
        if (!station.IsPurchased()) continue;
        // A bought station is open at the next start, also when its box was never tapped.
        station.SetIsOpen(true);
        SetActive(station.mainObject, true);
        SetActive(station.components.stationSpriteObject, true);
        SetActive(station.components.boxObject, false);
    }
}

// Loads the whole save first and replaces only the dish list, so the rest of the game data
// survives the write. The open state of a station is not recorded, because ApplySavedRecord opens
// every bought station it restores.
void MenuManager::SaveDishStations() {
    GameData data = SaveSystem::LoadGameData();
    data.dishSaveData.clear();
    for (const Dish& dish : dishes) {
        DishSaveData record;
        record.DishName = dish.nameDish;
        for (const CookingStation& station : dish.cookingStations)
            record.ISPurchased.push_back(station.IsPurchased());
        record.CurrentLevel = dish.currentLevel;
        record.CurrentStars = dish.currentStars;
        record.CurrentBoosReward = dish.currentBoosReward;
        record.CurrentBoosPreparationTime = dish.currentBoosPreparationTime;
        record.IsNewlyOpened = dish.isNewlyOpened;
        record.SecondStationOpened = dish.secondStationOpened;
        record.MaxLevelReached = dish.maxLevelReached;
        record.IsAvalibleDish = dish.isAvailable;
        data.dishSaveData.push_back(std::move(record));
    }
    SaveSystem::SaveGameData(data);
}

// Looks for the dish's exact current level among the unlock levels, so it has to run at each level
// reached: with unlock levels 10 and 25, a call at 11 shows nothing. A second call at the same
// level would show the next hidden box as well.
void MenuManager::ActivateStationsForDish(const std::string& dishName) {
    Dish* dish = FindDish(dishName);
    if (!dish) {
        LogDishNotFound(dishName);
        return;
    }
    const auto& levels = dish->stationUnlockLevels;
    // Only the first matching entry counts, so a level listed twice shows one box.
    if (std::find(levels.begin(), levels.end(), dish->currentLevel) == levels.end()) return;
    for (CookingStation& station : dish->cookingStations) {
        // Picks the first station that is neither open nor already showing its box, so boxes
        // appear in list order.
        if (station.IsOpen() || !station.mainObject || station.mainObject->activeSelf()) continue;
        station.mainObject->SetActive(true);
        station.SetIsPurchased(true);
        SaveDishStations();
        return;
    }
}

void MenuManager::ActivateSpecificStation(const std::string& dishName, int stationIndex) {
    Dish* dish = FindDish(dishName);
    if (!dish) {
        LogDishNotFound(dishName);
        return;
    }
    // Checked while the index is still signed: converted to size_t, a negative index would become
    // a huge one.
    if (stationIndex < 0 || stationIndex >= static_cast<int>(dish->cookingStations.size())) {
        eng::Debug::LogError(eng::Localization::Format("Неверный индекс станции: {0} для блюда {1}",
                                                       {std::to_string(stationIndex), dishName}));
        return;
    }
    CookingStation& station = dish->cookingStations[static_cast<size_t>(stationIndex)];
    if (station.IsOpen() || !station.mainObject) return;
    // Nothing is saved: the station was marked bought when its box was shown.
    SetActive(station.components.boxObject, false);
    SetActive(station.components.stationSpriteObject, true);
    // From here on the station counts in OpenStationCount, which lets GetRandomDish notice a
    // second open station.
    station.SetIsOpen(true);
}

// The cut marks are cleared together with the weights: a mark left behind would stop
// UpdateDishWeights from cutting the fresh weight.
void MenuManager::InitializeDishWeights() {
    dishWeights.clear();
    for (const Dish& dish : dishes) dishWeights[&dish] = dish.Weight();
    correctedDishes.clear();
}

// A dish without an entry in the table falls back to its own weight, so the lookup never adds an
// entry.
int32_t MenuManager::DishWeight(const Dish* dish) const {
    auto it = dishWeights.find(dish);
    return it != dishWeights.end() ? it->second : dish->Weight();
}

// Runs the rules in order of priority; the first two return before the weights and pick counts are
// touched.
Dish* MenuManager::GetRandomDish() {
    std::vector<Dish*> available;
    for (Dish& dish : dishes)
        if (dish.IsAvailable()) available.push_back(&dish);

    for (Dish* dish : available) {
        if (!dish->isNewlyOpened) {
            // The flag is set when the dish is first picked, so true means it has already had its
            // turn. It is not saved here; it goes out with the next SaveDishStations.
            dish->isNewlyOpened = true;
            return dish;
        }
    }
    // Until the chef turns it into a two-portion order, the dish with a fresh second station is
    // asked for every time.
    for (Dish* dish : available)
        if (!dish->secondStationOpened && OpenStationCount(*dish) > 1) return dish;

    if (available.empty()) {
        eng::Debug::LogError("Нет доступных блюд в меню!");
        return nullptr;
    }
    UpdateDishWeights(available);
    return ChooseDishBasedOnWeight(available);
}

// Keeps one rule: a dish is in `correctedDishes` exactly while its weight is cut. A weight of 10
// drops to 5 when the dish is first seen queued and stays 5 on later draws, instead of shrinking
// each time. Without a kitchen no dish counts as queued, so cut weights are restored.
void MenuManager::UpdateDishWeights(const std::vector<Dish*>& available) {
    KitchenManager* kitchen = kitchenManager.get();
    for (Dish* dish : available) {
        const bool queued = kitchen && kitchen->IsDishQueued(dish);
        const bool corrected = correctedDishes.count(dish) > 0;
        if (queued && !corrected) {
            // Cut once while the dish waits in the kitchen; truncation takes a weight of 1 to 0.
            const float cut = static_cast<float>(DishWeight(dish)) * 0.55f;
            dishWeights[dish] = eng::SafeToInt(cut);
            correctedDishes.insert(dish);
        } else if (!queued && corrected) {
            // Restored from the dish rather than by dividing, since truncation lost the fraction:
            // 5 / 0.55 would give about 9, not 10.
            dishWeights[dish] = dish->baseWeight;
            correctedDishes.erase(dish);
        }
    }
}

// Draws by weight among the dishes that were not picked last. With two available dishes of
// positive weight, the picks simply alternate.
Dish* MenuManager::ChooseDishBasedOnWeight(const std::vector<Dish*>& available) {
    // A single available dish is returned at once, even if it was the previous pick, and all
    // counts start afresh.
    if (available.size() < 2) {
        for (const Dish& dish : dishes) dishConsecutiveCounts[&dish] = 0;
        return available.empty() ? nullptr : available.front();
    }
    std::vector<Dish*> candidates;
    for (Dish* dish : available) {
        int32_t& count = dishConsecutiveCounts[dish];
        if (count >= 1)
            count = 0;  // the previous pick sits this draw out
        else
            candidates.push_back(dish);
    }
    if (candidates.empty()) {
        for (Dish* dish : available) dishConsecutiveCounts[dish] = 0;
        candidates = available;
    }

    // Summed in 64 bits because several large int32 weights could overflow an int; the sum is then
    // capped to what Range can take.
    int64_t total = 0;
    for (Dish* dish : candidates) total += DishWeight(dish);
    // With nothing to draw from, no random number is taken and the walk below finds no pick.
    int64_t r = 0;
    if (total > 0) r = eng::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));

    // Each dish owns a stretch of numbers as long as its weight. With weights 5 and 10, r = 4
    // falls to the first dish and r = 5 to the second. A dish of weight 0 has an empty stretch and
    // cannot be picked.
    int64_t running = 0;
    for (Dish* dish : candidates) {
        running += DishWeight(dish);
        if (r < running) {
            ++dishConsecutiveCounts[dish];
            return dish;
        }
    }
    return nullptr;
}

// Passes on the values set in the editor. Weights, cut marks and pick counts are left out because
// Start builds them anew.
void MenuManager::Fields(eng::FieldVisitor& v) {
    v.Field("localizationTableDish", localizationTableDish);
    v.Field("dishes", dishes);
    v.Field("kitchenManager", kitchenManager);
    v.Field("currentLevelFolder", currentLevelFolder);
    v.Field("activeStarSprite", activeStarSprite);
    v.Field("maxLevelsForStations", maxLevelsForStations);
}

}  // namespace game
