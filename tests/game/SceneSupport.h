#pragma once
// Steps the restaurant test scenes share: clearing what one test's game leaves in statics, and
// reading a save into the data manager the way the loading scene does before a level opens.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Vibrator.h"
#include "game/core/CoreRegistration.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyManager.h"

namespace scenetest {

// Game statics that outlive a test: the core singletons, save writing, coin listeners, the
// vibrator and the application flags.
inline void ResetRestaurantStatics() {
    game::ResetCoreStatics();
    game::SaveSystem::SetSyncWrites(false);
    game::CurrencyManager::OnCoinsChanged.Clear();
    eng::Vibrator::Reset();
    eng::Application::Reset();
}

// Writes `data` as the save file and reads it into a new data manager.
inline void LoadSave(eng::HeadlessRunner& runner, const game::GameData& data) {
    ASSERT_TRUE(game::SaveSystem::SaveGameData(data));
    eng::GameObject::Create("GameDataManager").AddComponent<game::GameDataManager>();
    runner.Step();
    runner.engine().workers().RunPending();
    runner.Step();
    ASSERT_TRUE(game::GameDataManager::Instance && game::GameDataManager::Instance->IsDataLoaded());
}

}  // namespace scenetest
