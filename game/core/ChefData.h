#pragma once
// The saved state of one chef slot of the roster.
#include <tuple>

#include "game/core/SaveField.h"

namespace game {

struct ChefData {
    float MoveSpeed = 0;  // the roster writes 1 for a slot without a chef agent
    bool IsActive = false;
    bool IsPurchased = false;

    static constexpr auto SavedFields() {
        return std::tuple{
            SaveField{"MoveSpeed", &ChefData::MoveSpeed},
            SaveField{"IsActive", &ChefData::IsActive},
            SaveField{"IsPurchased", &ChefData::IsPurchased},
        };
    }
    bool operator==(const ChefData& o) const { return SaveFields::Equal(*this, o); }
};

}  // namespace game
