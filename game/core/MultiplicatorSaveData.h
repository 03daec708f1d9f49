#pragma once
// The boosters bought, as positions in the level's booster list, in purchase order.
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/core/SaveField.h"

namespace game {

struct MultiplicatorSaveData {
    std::vector<int32_t> usedBoosterIDs;

    static constexpr auto SavedFields() {
        return std::tuple{SaveField{"usedBoosterIDs", &MultiplicatorSaveData::usedBoosterIDs}};
    }
    bool operator==(const MultiplicatorSaveData& o) const { return SaveFields::Equal(*this, o); }
};

}  // namespace game
