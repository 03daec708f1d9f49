#pragma once
// Steps the restaurant test scenes share: the game's statics back to their start with saves that
// skip the flush to the device, and reading a save into the data manager the way the loading
// scene does before a level opens.
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyManager.h"

namespace scenetest {

// The game's statics as a fresh start has them (between the cases of one test too), and saves
// that skip the flush: a test's folder needs no crash safety. EngineFixture resets the rest.
inline void ResetRestaurantStatics() {
    game::ResetGameStatics();
    eng::AtomicFile::SetDurable(false);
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
