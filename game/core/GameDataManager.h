#pragma once
// Holds the game data read from the save file while the loading scene runs, for the level
// scene's components to copy their sections from when they start. Lives across scene loads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"

namespace game {

class GameDataManager : public eng::Behaviour {
  public:
    // The registered manager; empty before the loading scene made one, and once it is gone.
    static inline eng::Ref<GameDataManager> Instance;

    // Raised on the main thread each time a read of the save file has finished.
    eng::Event<> OnDataLoaded;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts a read of the save file on a worker task.
    void LoadGameData();
    // Whether the read of this visit of the loading scene has finished.
    bool IsDataLoaded() const { return readFinished_; }

    const GameData& GetGameData() const { return gameData; }
    const std::vector<DishSaveData>& GetDishData() const { return gameData.dishSaveData; }
    const std::vector<ChefData>& GetChefData() const { return gameData.chefsData; }
    // Replaces the dish records in memory and in the save file.
    void UpdateDishData(std::vector<DishSaveData> records);

  private:
    struct ReadOutcome {
        SaveSystem::LoadResult result;
        std::string failure;  // set when the worker could not read the file
    };
    void StartWorkerRead();
    void FinishRead(ReadOutcome outcome);

    GameData gameData;
    bool readFinished_ = false;
    bool readInFlight_ = false;
    bool readAgain_ = false;
    uint64_t reads_ = 0;
};

}  // namespace game
