/*
 * Converts one dish record to and from JSON with the same ten keys in both directions. The ordered
 * JSON type keeps keys in the order they are added, so the order of the assignments is the order
 * in the text.
 */
#include "game/core/DishSaveData.h"

#include "game/core/JsonFields.h"

namespace game {

nlohmann::ordered_json DishSaveData::ToJson() const {
    nlohmann::ordered_json j;
    j["DishName"] = DishName;
    // Created before the loop so that a dish with no stations still gets the key, with an empty
    // array; flags [true, false] become a two-element array.
    j["ISPurchased"] = nlohmann::ordered_json::array();
    for (bool b : ISPurchased) j["ISPurchased"].push_back(b);
    j["CurrentLevel"] = CurrentLevel;
    j["CurrentStars"] = CurrentStars;
    j["CurrentBoosReward"] = CurrentBoosReward;
    j["CurrentBoosPreparationTime"] = JsonFields::FromFloat(CurrentBoosPreparationTime);
    j["IsNewlyOpened"] = IsNewlyOpened;
    j["SecondStationOpened"] = SecondStationOpened;
    j["MaxLevelReached"] = MaxLevelReached;
    j["IsAvalibleDish"] = IsAvalibleDish;
    return j;
}

DishSaveData DishSaveData::FromJson(const nlohmann::ordered_json& j) {
    DishSaveData d;
    JsonFields::Read(j, "DishName", d.DishName);
    JsonFields::Read(j, "ISPurchased", d.ISPurchased);
    JsonFields::Read(j, "CurrentLevel", d.CurrentLevel);
    JsonFields::Read(j, "CurrentStars", d.CurrentStars);
    JsonFields::Read(j, "CurrentBoosReward", d.CurrentBoosReward);
    JsonFields::Read(j, "CurrentBoosPreparationTime", d.CurrentBoosPreparationTime);
    JsonFields::Read(j, "IsNewlyOpened", d.IsNewlyOpened);
    JsonFields::Read(j, "SecondStationOpened", d.SecondStationOpened);
    JsonFields::Read(j, "MaxLevelReached", d.MaxLevelReached);
    JsonFields::Read(j, "IsAvalibleDish", d.IsAvalibleDish);
    return d;
}

}  // namespace game
