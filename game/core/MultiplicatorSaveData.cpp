/*
 * Converts the list of bought boosters to a JSON object holding one array, and back.
 */
#include "game/core/MultiplicatorSaveData.h"

#include "game/core/JsonFields.h"

namespace game {

nlohmann::ordered_json MultiplicatorSaveData::ToJson() const {
    nlohmann::ordered_json j;
    // Set before the loop, so an empty list is still written as an empty array.
    j["usedBoosterIDs"] = nlohmann::ordered_json::array();
    for (int32_t id : usedBoosterIDs) j["usedBoosterIDs"].push_back(id);
    return j;
}

MultiplicatorSaveData MultiplicatorSaveData::FromJson(const nlohmann::ordered_json& j) {
    MultiplicatorSaveData m;
    JsonFields::Read(j, "usedBoosterIDs", m.usedBoosterIDs);
    return m;
}

}  // namespace game
