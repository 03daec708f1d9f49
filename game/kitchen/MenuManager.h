#pragma once
// The level's menu: its dishes with their stations, the saved dish records it applies when the
// scene starts and writes back after every change, the further station boxes that appear at set
// levels, and the choice of the dish for every new order.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/kitchen/Dish.h"

namespace eng {
struct Sprite;
}

namespace game {

class KitchenManager;
struct DishSaveData;

class MenuManager : public eng::Behaviour {
  public:
    std::string localizationTableDish;
    std::vector<Dish> dishes;
    eng::Ref<KitchenManager> kitchenManager;
    std::string currentLevelFolder;
    const eng::Sprite* activeStarSprite = nullptr;
    int32_t maxLevelsForStations = 0;

    std::vector<Dish>& Dishes() { return dishes; }
    const std::vector<Dish>& Dishes() const { return dishes; }
    // The first dish of the menu with that name, or none.
    Dish* FindDish(std::string_view name);
    const std::string& GetCurrenLevel() const { return currentLevelFolder; }
    int32_t GetMaxLevelsForStations() const { return maxLevelsForStations; }

    // Writes one record per dish, in menu order, into the save file (read-modify-write).
    void SaveDishStations();
    // Shows the dish's next station box when its level is one of the unlock levels.
    void ActivateStationsForDish(const std::string& dishName);
    // Opens a station box: the box goes, the station picture shows, chefs may cook there.
    void ActivateSpecificStation(const std::string& dishName, int stationIndex);

    // The dish for a new order: a dish never ordered first, then a dish whose second station has
    // just opened, else a weighted draw that favours dishes not already waiting in the kitchen
    // and never repeats the previous pick. None when no dish is available or no weight is left.
    Dish* GetRandomDish();

    void Start() override;
    // Other components read dish values at their own start, so the menu starts first.
    int ExecutionOrder() const override { return -100; }
    void Fields(eng::FieldVisitor& v) override;

  private:
    void LoadDishStations();
    void ApplySavedRecord(Dish& dish, const DishSaveData& record);
    void InitializeDishWeights();
    void UpdateDishWeights(const std::vector<Dish*>& available);
    Dish* ChooseDishBasedOnWeight(const std::vector<Dish*>& available);
    int32_t DishWeight(const Dish* dish) const;

    std::map<const Dish*, int32_t> dishWeights;
    std::set<const Dish*> correctedDishes;
    std::map<const Dish*, int32_t> dishConsecutiveCounts;
};

}  // namespace game
