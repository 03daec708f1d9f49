/*
 * Converts the whole save record to and from JSON and checks the coin text.
 */
#include "game/core/GameData.h"

#include "engine/text/Culture.h"
#include "game/core/GameDataText.h"
#include "game/core/JsonFields.h"

namespace game {

// Accepts "" and "-15" alike; the invariant culture keeps the result independent of the device's
// language.
bool GameData::IsCoinsText(const std::string& coins) {
    return coins.empty() ||
           eng::Culture::ParseIntegerText(coins, eng::Culture::Invariant()).has_value();
}

nlohmann::ordered_json GameData::ToJson() const { return JsonFields::Write(*this); }

GameData GameData::FromJson(const nlohmann::ordered_json& j) {
    GameData g;
    JsonFields::Read(j, g);
    return g;
}

std::string GameData::ToJsonText() const { return GameDataText::Write(*this); }

}  // namespace game
