#include "game/core/GameData.h"

#include "engine/text/Culture.h"
#include "game/core/GameDataText.h"
#include "game/core/JsonFields.h"

namespace game {

namespace {
const char* const kLevelStartTime = "levelStartTime";
}

nlohmann::ordered_json GameData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["queueControllerData"] = queueControllerData.ToJson();
    j["multiplicatorSaveData"] = multiplicatorSaveData.ToJson();
    j["chefsData"] = JsonFields::WriteRecords(chefsData);
    j["chefSpeedMultiplierIndex"] = chefSpeedMultiplierIndex;
    j["dishSaveData"] = JsonFields::WriteRecords(dishSaveData);
    j["coins"] = coins;
    j["diamonds"] = diamonds;
    j["currentLevel"] = currentLevel;
    j["levelOpened"] = levelOpened;
    j["ToTheNextLevel"] = ToTheNextLevel;
    j["beginningOfLevelEventSent"] = beginningOfLevelEventSent;
    // Seven decimals and "Z": the text reads back as the very same instant, tick for tick.
    j[kLevelStartTime] = levelStartTime.WithKind(eng::DateTimeKind::Utc).ToIsoString();
    j["totalLevelPlayTime"] = totalLevelPlayTime;
    j["compleateOfLevelEventSent"] = compleateOfLevelEventSent;
    j["progressTrackingData"] = progressTrackingData.ToJson();
    return j;
}

GameData GameData::FromJson(const nlohmann::ordered_json& j) {
    GameData g;
    JsonFields::ReadRecord(j, "queueControllerData", g.queueControllerData);
    JsonFields::ReadRecord(j, "multiplicatorSaveData", g.multiplicatorSaveData);
    JsonFields::ReadRecords(j, "chefsData", g.chefsData);
    JsonFields::Read(j, "chefSpeedMultiplierIndex", g.chefSpeedMultiplierIndex);
    JsonFields::ReadRecords(j, "dishSaveData", g.dishSaveData);
    JsonFields::Read(j, "coins", g.coins);
    JsonFields::Read(j, "diamonds", g.diamonds);
    JsonFields::Read(j, "currentLevel", g.currentLevel);
    JsonFields::Read(j, "levelOpened", g.levelOpened);
    JsonFields::Read(j, "ToTheNextLevel", g.ToTheNextLevel);
    JsonFields::Read(j, "beginningOfLevelEventSent", g.beginningOfLevelEventSent);
    std::string start;
    JsonFields::Read(j, kLevelStartTime, start);
    if (!start.empty()) {
        // The invariant culture, so a save written under one device language reads under another.
        if (auto t = eng::DateTime::TryParse(start, eng::Culture::Invariant()))
            g.levelStartTime = t->WithKind(eng::DateTimeKind::Utc);
    }
    JsonFields::Read(j, "totalLevelPlayTime", g.totalLevelPlayTime);
    JsonFields::Read(j, "compleateOfLevelEventSent", g.compleateOfLevelEventSent);
    JsonFields::ReadRecord(j, "progressTrackingData", g.progressTrackingData);
    return g;
}

std::string GameData::ToJsonText() const { return GameDataText::Write(*this); }

bool GameData::operator==(const GameData& o) const {
    return queueControllerData == o.queueControllerData &&
           multiplicatorSaveData == o.multiplicatorSaveData && chefsData == o.chefsData &&
           chefSpeedMultiplierIndex == o.chefSpeedMultiplierIndex &&
           dishSaveData == o.dishSaveData && coins == o.coins && diamonds == o.diamonds &&
           currentLevel == o.currentLevel && levelOpened == o.levelOpened &&
           ToTheNextLevel == o.ToTheNextLevel &&
           beginningOfLevelEventSent == o.beginningOfLevelEventSent &&
           levelStartTime == o.levelStartTime && totalLevelPlayTime == o.totalLevelPlayTime &&
           compleateOfLevelEventSent == o.compleateOfLevelEventSent &&
           progressTrackingData == o.progressTrackingData;
}

}  // namespace game
