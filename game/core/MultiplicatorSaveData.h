#pragma once
// The boosters bought, as positions in the level's booster list, in purchase order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

struct MultiplicatorSaveData {
    std::vector<int32_t> usedBoosterIDs;

    nlohmann::ordered_json ToJson() const;
    static MultiplicatorSaveData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const MultiplicatorSaveData&) const = default;
};

}  // namespace game
