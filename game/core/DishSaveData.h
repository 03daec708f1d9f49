/*
 * Defines the record of one dish's progress together with the list that pairs each field with its
 * saved key. Equality goes through that list, so the fields and the list have to be kept in step.
 */
#pragma once
// The saved state of one dish of the menu, matched back to its dish by name.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/SaveField.h"

namespace game {

struct DishSaveData {
    std::string DishName;
    // The position is the only link to a station, so reordering a dish's stations would give their
    // flags to the wrong ones.
    std::vector<bool> ISPurchased;  // one purchased flag per cooking station, in station order
    int32_t CurrentLevel = 0;
    int32_t CurrentStars = 0;
    int32_t CurrentBoosReward = 0;
    float CurrentBoosPreparationTime = 0;
    bool IsNewlyOpened = false;
    bool SecondStationOpened = false;
    bool MaxLevelReached = false;
    bool IsAvalibleDish = false;

    // The strings are the keys in the save, spelled just as the fields are; changing one would
    // leave values stored under the old key unmatched.
    static constexpr auto SavedFields() {
        return std::tuple{
            SaveField{"DishName", &DishSaveData::DishName},
            SaveField{"ISPurchased", &DishSaveData::ISPurchased},
            SaveField{"CurrentLevel", &DishSaveData::CurrentLevel},
            SaveField{"CurrentStars", &DishSaveData::CurrentStars},
            SaveField{"CurrentBoosReward", &DishSaveData::CurrentBoosReward},
            SaveField{"CurrentBoosPreparationTime", &DishSaveData::CurrentBoosPreparationTime},
            SaveField{"IsNewlyOpened", &DishSaveData::IsNewlyOpened},
            SaveField{"SecondStationOpened", &DishSaveData::SecondStationOpened},
            SaveField{"MaxLevelReached", &DishSaveData::MaxLevelReached},
            SaveField{"IsAvalibleDish", &DishSaveData::IsAvalibleDish},
        };
    }
    bool operator==(const DishSaveData& o) const { return SaveFields::Equal(*this, o); }
};

}  // namespace game
