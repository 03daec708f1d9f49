#pragma once
// The whole saved state of the game: the record behind the save file, with the JSON text it is
// stored as (keys in field order, compact).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/DateTime.h"
#include "game/core/ChefData.h"
#include "game/core/DishSaveData.h"
#include "game/core/MultiplicatorSaveData.h"
#include "game/core/ProgressTrackingTutorData.h"
#include "game/core/QueueControllerData.h"
#include "game/core/SaveField.h"

namespace game {

class SaveSystem;

class GameData {
  public:
    QueueControllerData queueControllerData;
    MultiplicatorSaveData multiplicatorSaveData;
    std::vector<ChefData> chefsData;
    int32_t chefSpeedMultiplierIndex = 0;
    std::vector<DishSaveData> dishSaveData;
    std::string coins;  // decimal text; empty means no saved balance
    int32_t diamonds = 0;
    std::string currentLevel = "Level_1";
    bool levelOpened = false;
    bool ToTheNextLevel = true;  // a fresh record always starts a level
    bool beginningOfLevelEventSent = false;
    eng::DateTime levelStartTime = eng::DateTime::MinValue(eng::DateTimeKind::Utc);
    double totalLevelPlayTime = 0;
    bool compleateOfLevelEventSent = false;
    ProgressTrackingTutorData progressTrackingData;

    // The file order of the keys. `levelStartTime` is written as ISO 8601 UTC text with seven
    // decimals, which reads back as the very same instant, tick for tick.
    static constexpr auto SavedFields() {
        return std::tuple{
            SaveField{"queueControllerData", &GameData::queueControllerData},
            SaveField{"multiplicatorSaveData", &GameData::multiplicatorSaveData},
            SaveField{"chefsData", &GameData::chefsData},
            SaveField{"chefSpeedMultiplierIndex", &GameData::chefSpeedMultiplierIndex},
            SaveField{"dishSaveData", &GameData::dishSaveData},
            SaveField{"coins", &GameData::coins, &IsCoinsText},
            SaveField{"diamonds", &GameData::diamonds},
            SaveField{"currentLevel", &GameData::currentLevel},
            SaveField{"levelOpened", &GameData::levelOpened},
            SaveField{"ToTheNextLevel", &GameData::ToTheNextLevel},
            SaveField{"beginningOfLevelEventSent", &GameData::beginningOfLevelEventSent},
            SaveField{"levelStartTime", &GameData::levelStartTime},
            SaveField{"totalLevelPlayTime", &GameData::totalLevelPlayTime},
            SaveField{"compleateOfLevelEventSent", &GameData::compleateOfLevelEventSent},
            SaveField{"progressTrackingData", &GameData::progressTrackingData},
        };
    }
    // Empty (no saved balance) or a decimal integer, negative ones included.
    static bool IsCoinsText(const std::string& coins);

    // The record as a JSON tree, and back: the reference form the fast text path is held to.
    nlohmann::ordered_json ToJson() const;
    // `j` must be an object; keys that name no field are ignored.
    static GameData FromJson(const nlohmann::ordered_json& j);
    // The compact text written to the files: ToJson() dumped without white space, with text
    // that is not valid UTF-8 (never our own) written with replacement characters.
    std::string ToJsonText() const;

    // True when this record stands in for a save file that exists but could not be read: saving
    // it (or a change made to it) would put defaults over the player's real progress, so the
    // save system refuses to.
    bool FromFailedRead() const { return fromFailedRead_; }

    // Compares the saved fields only.
    bool operator==(const GameData& o) const { return SaveFields::Equal(*this, o); }

  private:
    friend class SaveSystem;
    bool fromFailedRead_ = false;
};

}  // namespace game
