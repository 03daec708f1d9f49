#pragma once
// The saved open flags of the dining tables, in the scene's table order.
#include <tuple>
#include <vector>

#include "game/core/SaveField.h"

namespace game {

struct QueueControllerData {
    struct TableData {
        bool IsOpen = false;

        static constexpr auto SavedFields() {
            return std::tuple{SaveField{"IsOpen", &TableData::IsOpen}};
        }
        bool operator==(const TableData& o) const { return SaveFields::Equal(*this, o); }
    };

    std::vector<TableData> tables;

    static constexpr auto SavedFields() {
        return std::tuple{SaveField{"tables", &QueueControllerData::tables}};
    }
    bool operator==(const QueueControllerData& o) const { return SaveFields::Equal(*this, o); }
};

}  // namespace game
