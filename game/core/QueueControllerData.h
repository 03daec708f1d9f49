#pragma once
// The saved open flags of the dining tables, in the scene's table order.
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

struct QueueControllerData {
    struct TableData {
        bool IsOpen = false;

        nlohmann::ordered_json ToJson() const;
        static TableData FromJson(const nlohmann::ordered_json& j);
        bool operator==(const TableData&) const = default;
    };

    std::vector<TableData> tables;

    nlohmann::ordered_json ToJson() const;
    static QueueControllerData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const QueueControllerData&) const = default;
};

}  // namespace game
