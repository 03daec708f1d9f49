#pragma once
// The whole saved state of the game: the record behind the save file, with the JSON text it is
// stored as (keys in field order, compact).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "game/core/ChefData.h"
#include "game/core/DishSaveData.h"
#include "game/core/MultiplicatorSaveData.h"
#include "game/core/ProgressTrackingTutorData.h"
#include "game/core/QueueControllerData.h"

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
    bool operator==(const GameData& o) const;

  private:
    friend class SaveSystem;
    bool fromFailedRead_ = false;
};

}  // namespace game
