// How fast the headless game simulates Level_1 when it is fully busy: every table open and
// taken, every chef slot working, all four dishes on the menu with all their stations. Reports
// simulated seconds per wall second at a fixed 60 fps step, the logic time per frame as a share
// of a 16.7 ms frame, and how much of it goes into saving (each payment saves the balance by
// read-modify-write of the save file). Run it once with RESTAURANT_BENCH_DIR on a tmpfs
// (/dev/shm) and once on a disk folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "bench/BenchFolder.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/core/CoreRegistration.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyManager.h"

namespace {

// Everything bought: the state of a restaurant late in the first level.
game::GameData BusySave() {
    game::GameData data;
    data.ToTheNextLevel = false;
    data.currentLevel = "Level_1";
    data.coins = "1000000";
    for (int i = 0; i < 6; ++i) data.queueControllerData.tables.push_back({true});
    for (int i = 0; i < 4; ++i) data.chefsData.push_back({5, true, true});
    for (const char* name : {"dish_01", "dish_02", "dish_03", "dish_04"}) {
        game::DishSaveData d;
        d.DishName = name;
        d.ISPurchased = {true, true, true};
        d.CurrentLevel = 25;
        d.CurrentBoosReward = 1;
        d.CurrentBoosPreparationTime = 1;
        d.IsAvalibleDish = true;
        d.IsNewlyOpened = true;
        d.SecondStationOpened = true;
        data.dishSaveData.push_back(d);
    }
    return data;
}

// A game brought to Level_1 from its loading scene and run until the restaurant is full.
class BusyGame {
  public:
    explicit BusyGame(const std::string& folder) {
        eng::Debug::SetEchoToStderr(false);
        game::ResetCoreStatics();
        game::OfflineTimeCalculator::SetTimeServiceHost(std::string());
        eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
        eng::HeadlessOptions o;
        o.dataDir = folder;
        o.workers = eng::WorkerTasks::Mode::Manual;
        runner_ = std::make_unique<eng::HeadlessRunner>(o);
        game::RegisterGameComponents();
        game::RegisterCoreComponents();
        game::SaveSystem::SaveGameData(BusySave());
        eng::PlayerPrefs::SetInt(game::InitialLoadManager::kPolicyAcceptedKey, 1);
        eng::PlayerPrefs::Save();
        runner_->LoadScene("InitialLoadingScene");
        for (int i = 0; i < 1200 && eng::SceneManager::ActiveSceneName() != "Level_1"; ++i) Frame();
        ok_ = eng::SceneManager::ActiveSceneName() == "Level_1";
        if (!ok_) return;
        queue_ = runner_->engine().FindObjectOfType<game::QueueController>();
        roster_ = runner_->engine().FindObjectOfType<game::ChefManager>();
        for (int i = 0; i < 60 * 60 && !Full(); ++i) Frame();
        ok_ = Full();
        game::CurrencyManager::OnCoinsChanged.Add([this] { ++coinChanges_; });
    }
    ~BusyGame() {
        game::CurrencyManager::OnCoinsChanged.Clear();
        runner_.reset();
        game::ResetCoreStatics();
    }
    bool ok() const { return ok_; }
    void Frame() {
        runner_->engine().workers().RunPending();
        runner_->StepFrame(runner_->step());
    }
    float step() const { return runner_->step(); }
    int BusyChefs() const {
        int busy = 0;
        for (const auto& c : roster_->chefs)
            if (c && c->IsBusy()) ++busy;
        return busy;
    }
    int TakenTables() const {
        int taken = 0;
        for (const auto& t : queue_->tables)
            if (t.IsOccupied) ++taken;
        return taken;
    }
    int64_t coinChanges() const { return coinChanges_; }

  private:
    bool Full() const {
        for (const auto& t : queue_->tables)
            if (!t.IsOpen || !t.IsOccupied) return false;
        int working = 0;
        for (const auto& c : roster_->chefs)
            if (c && c->gameObject().activeInHierarchy()) ++working;
        return working == static_cast<int>(roster_->chefPrefabData.size());
    }

    std::unique_ptr<eng::HeadlessRunner> runner_;
    game::QueueController* queue_ = nullptr;
    game::ChefManager* roster_ = nullptr;
    int64_t coinChanges_ = 0;
    bool ok_ = false;
};

void BM_BusyLevel1(benchmark::State& state) {
    bench::BenchFolder folder("bench-restaurant");
    BusyGame game(folder.path().string());
    if (!game.ok()) {
        state.SkipWithError("Level_1 did not fill up");
        return;
    }
    const int64_t changesBefore = game.coinChanges();
    int64_t frames = 0, busyChefFrames = 0, takenTableFrames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
        busyChefFrames += game.BusyChefs();
        takenTableFrames += game.TakenTables();
    }
    const double saves = static_cast<double>(game.coinChanges() - changesBefore);

    // One read-modify-write save of the balance, as each payment makes, on the same folder.
    const int kSaves = 200;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSaves; ++i) {
        game::GameData data = game::SaveSystem::LoadGameData();
        data.coins = std::to_string(1000000 + i);
        game::SaveSystem::SaveGameData(data);
    }
    const double saveSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kSaves;

    state.counters["sim_x_realtime"] =
        benchmark::Counter(static_cast<double>(frames) * game.step(), benchmark::Counter::kIsRate);
    state.counters["saves_per_sim_s"] = saves / (static_cast<double>(frames) * game.step());
    state.counters["save_us"] = saveSeconds * 1e6;
    // How busy the restaurant stayed: the average number of chefs at a task and tables taken.
    state.counters["busy_chefs"] =
        static_cast<double>(busyChefFrames) / static_cast<double>(frames);
    state.counters["taken_tables"] =
        static_cast<double>(takenTableFrames) / static_cast<double>(frames);
    state.counters["save_us_per_frame"] = saves * saveSeconds * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_BusyLevel1)->Unit(benchmark::kMicrosecond)->Iterations(36000)->UseRealTime();

}  // namespace
