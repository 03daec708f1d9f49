/*
 * Converts the tables' open flags to JSON and back, the outer record holding an array of the inner
 * one's objects.
 */
#include "game/core/QueueControllerData.h"

#include "game/core/JsonFields.h"

namespace game {

nlohmann::ordered_json QueueControllerData::TableData::ToJson() const {
    nlohmann::ordered_json j;
    j["IsOpen"] = IsOpen;
    return j;
}

QueueControllerData::TableData QueueControllerData::TableData::FromJson(
    const nlohmann::ordered_json& j) {
    TableData t;
    JsonFields::Read(j, "IsOpen", t.IsOpen);
    return t;
}

nlohmann::ordered_json QueueControllerData::ToJson() const {
    nlohmann::ordered_json j;
    // An entry carries no id, so its position in the array is the only link to its table.
    j["tables"] = JsonFields::WriteRecords(tables);
    return j;
}

QueueControllerData QueueControllerData::FromJson(const nlohmann::ordered_json& j) {
    QueueControllerData q;
    JsonFields::ReadRecords(j, "tables", q.tables);
    return q;
}

}  // namespace game
