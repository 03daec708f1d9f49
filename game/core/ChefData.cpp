/*
 * Converts one chef slot to and from JSON, using the same three keys both ways.
 */
#include "game/core/ChefData.h"

#include "game/core/JsonFields.h"

namespace game {

nlohmann::ordered_json ChefData::ToJson() const {
    nlohmann::ordered_json j;
    j["MoveSpeed"] = JsonFields::FromFloat(MoveSpeed);
    j["IsActive"] = IsActive;
    j["IsPurchased"] = IsPurchased;
    return j;
}

// Starts from a default record, then hands each field to the reader by reference.
ChefData ChefData::FromJson(const nlohmann::ordered_json& j) {
    ChefData c;
    JsonFields::Read(j, "MoveSpeed", c.MoveSpeed);
    JsonFields::Read(j, "IsActive", c.IsActive);
    JsonFields::Read(j, "IsPurchased", c.IsPurchased);
    return c;
}

}  // namespace game
