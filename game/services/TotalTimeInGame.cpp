#include "game/services/TotalTimeInGame.h"

#include "engine/platform/Clock.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"

namespace game {

void TotalTimeInGame::AddPlayedTime(GameData& data, eng::DateTime now) {
    if (data.levelStartTime == eng::DateTime::MinValue()) return;
    double seconds = (now - data.levelStartTime).TotalSeconds();
    if (seconds > 0) data.totalLevelPlayTime += seconds;
}

void TotalTimeInGame::Start() {
    // A new session of a level already under way: the time the game was closed is no play
    // time, so the clock starts again now.
    GameData data = SaveSystem::LoadGameData();
    if (data.levelStartTime == eng::DateTime::MinValue()) return;
    data.levelStartTime = eng::Clock::UtcNow();
    SaveSystem::SaveGameData(data);
}

void TotalTimeInGame::OnApplicationPause(bool paused) {
    if (paused) {
        if (countedUntilResume_) return;
        UpdateTotalLevelPlayTime();
        countedUntilResume_ = true;
        return;
    }
    GameData data = SaveSystem::LoadGameData();
    data.levelStartTime = eng::Clock::UtcNow();
    SaveSystem::SaveGameData(data);
    countedUntilResume_ = false;
}

void TotalTimeInGame::OnApplicationQuit() {
    if (countedUntilResume_) return;
    UpdateTotalLevelPlayTime();
}

void TotalTimeInGame::UpdateTotalLevelPlayTime() {
    GameData data = SaveSystem::LoadGameData();
    AddPlayedTime(data, eng::Clock::UtcNow());
    SaveSystem::SaveGameData(data);
}

}  // namespace game
