#pragma once
// The saved state of one chef slot of the roster.
#include <nlohmann/json.hpp>

namespace game {

struct ChefData {
    float MoveSpeed = 0;  // the roster writes 1 for a slot without a chef agent
    bool IsActive = false;
    bool IsPurchased = false;

    nlohmann::ordered_json ToJson() const;
    static ChefData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const ChefData&) const = default;
};

}  // namespace game
