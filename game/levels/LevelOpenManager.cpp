#include "game/levels/LevelOpenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"

namespace game {

void LevelOpenManager::Fields(eng::FieldVisitor& v) {
    v.Field("levelOpenPanel", levelOpenPanel);
    v.Field("butOpenLevel", butOpenLevel);
    v.Field("levelOpening", levelOpening);
}

void LevelOpenManager::Start() {
    // The level change is over once a level runs: while the flag stays set, every load of the
    // save would drop the coins earned in this level.
    GameData data = SaveSystem::LoadGameData();
    data.ToTheNextLevel = false;
    SaveSystem::SaveGameData(data);

    levelOpening = SaveSystem::LoadGameData().levelOpened;

    if (butOpenLevel)
        listener_ = butOpenLevel->onClick.AddListener([this] { OnOpenLevelButtonClicked(); });
    else
        eng::Debug::LogError(
            "LevelOpenManager: the intro's button (butOpenLevel) is not assigned.");

    if (levelOpenPanel)
        levelOpenPanel->SetActive(!levelOpening);
    else
        eng::Debug::LogError("LevelOpenManager: the intro panel (levelOpenPanel) is not assigned.");
}

void LevelOpenManager::OnDestroy() {
    // The button may outlive this component for the rest of the frame.
    if (auto* b = butOpenLevel.get()) b->onClick.RemoveListener(listener_);
}

void LevelOpenManager::OnOpenLevelButtonClicked() {
    if (levelOpenPanel) levelOpenPanel->SetActive(false);
    levelOpening = true;
    GameData data = SaveSystem::LoadGameData();
    data.levelOpened = true;
    SaveSystem::SaveGameData(data);
}

}  // namespace game
