#pragma once
// The saved state of one dish of the menu, matched back to its dish by name.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct DishSaveData {
    std::string DishName;
    std::vector<bool> ISPurchased;  // one purchased flag per cooking station, in station order
    int32_t CurrentLevel = 0;
    int32_t CurrentStars = 0;
    int32_t CurrentBoosReward = 0;
    float CurrentBoosPreparationTime = 0;
    bool IsNewlyOpened = false;
    bool SecondStationOpened = false;
    bool MaxLevelReached = false;
    bool IsAvalibleDish = false;

    nlohmann::ordered_json ToJson() const;
    static DishSaveData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const DishSaveData&) const = default;
};

}  // namespace game
