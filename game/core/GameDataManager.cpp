#include "game/core/GameDataManager.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerTasks.h"

namespace game {

void GameDataManager::Awake() {
    if (GameDataManager* registered = Instance.get(); registered && registered != this) {
        // The loading scene opened again: the manager that lived on reads the save anew, so the
        // level about to open starts from the file as it is now.
        registered->LoadGameData();
        eng::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void GameDataManager::Start() {
    if (Instance.get() == this && reads_ == 0) LoadGameData();
}

void GameDataManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void GameDataManager::LoadGameData() {
    readFinished_ = false;
    ++reads_;
    // One read at a time: a request made while one runs is served by a fresh read after it, and
    // only that fresher result is published.
    if (readInFlight_) {
        readAgain_ = true;
        return;
    }
    StartWorkerRead();
}

void GameDataManager::StartWorkerRead() {
    readInFlight_ = true;
    auto outcome = std::make_shared<ReadOutcome>();
    std::string path;
    try {
        path = SaveSystem::SaveFilePath();
    } catch (const std::exception& e) {
        outcome->failure = e.what();
    }
    auto work = [outcome, path] {
        if (!outcome->failure.empty()) return;
        // Nothing may escape a worker thread: every failure becomes part of the outcome.
        try {
            outcome->result = SaveSystem::TryLoadFile(path);
            if (outcome->result.status == SaveSystem::LoadStatus::ReadError)
                outcome->failure = outcome->result.error;
        } catch (const std::exception& e) {
            outcome->failure = e.what();
        } catch (...) {
            outcome->failure = "unknown error";
        }
    };
    eng::WorkerTasks::Run(
        std::move(work), [this, outcome] { FinishRead(std::move(*outcome)); }, this);
}

void GameDataManager::FinishRead(ReadOutcome outcome) {
    readInFlight_ = false;
    if (readAgain_) {
        readAgain_ = false;
        StartWorkerRead();
        return;
    }
    if (!outcome.failure.empty()) {
        eng::Debug::LogError("Reading the save file failed: " + outcome.failure +
                             "; trying once more.");
        // The second try runs here on the main thread; after it the loading goes on either way.
        outcome.result = SaveSystem::TryLoadGameData();
        if (outcome.result.status == SaveSystem::LoadStatus::ReadError)
            eng::Debug::LogError(
                "Reading the save file failed again: " + outcome.result.error +
                "; the game starts from a new save and will not save over the file.");
    }
    gameData = std::move(outcome.result.data);
    readFinished_ = true;
    OnDataLoaded.Raise();
}

void GameDataManager::UpdateDishData(std::vector<DishSaveData> records) {
    gameData.dishSaveData = records;
    GameData data = SaveSystem::LoadGameData();
    data.dishSaveData = std::move(records);
    SaveSystem::SaveGameData(data);
}

}  // namespace game
