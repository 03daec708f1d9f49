// How fast the headless game simulates Level_1 when it is fully busy: every table open and
// taken, every chef slot working, all four dishes on the menu with all their stations.
//
// BM_BusyLevel1 reports simulated seconds per wall second at a fixed 60 fps step, the logic time
// per frame (its CPU time per iteration), and how much of it goes into saving (each payment saves
// the balance by read-modify-write of the save file). Run it once with RESTAURANT_BENCH_DIR on a
// tmpfs (/dev/shm) and once on a disk folder.
//
// BM_DrawList times the draw-list build of a busy frame, for Level_1 as it is and for the same
// level with its dining room and its kitchen crew copied side by side (48 tables and 12 chefs),
// to show how the build grows with what is drawn.
//
// The file uses only what the engine and the game have long offered, so scripts/bench_goals.py
// can build the same benchmarks against an older commit and compare the two builds in one run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "bench/BenchFolder.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Renderer.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/core/CoreRegistration.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyManager.h"

// The reference build's engine keeps its platform layer in engine/services and has the interface
// installed by hand.
#if __has_include("engine/platform/Application.h")
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#else
#include "engine/services/Application.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/UiRegistration.h"
#define BENCH_INSTALL_UI 1
#endif

#if __has_include("engine/core/FrameProfile.h")
#include "engine/core/FrameProfile.h"
#define BENCH_HAS_FRAME_PROFILE 1
#endif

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
#ifdef BENCH_INSTALL_UI
        eng::RegisterUiComponents();
        eng::InstallUiSystems(runner_->engine());
#endif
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
    eng::Engine& engine() { return runner_->engine(); }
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

    // Copies of the section rooted at `rootName` beside it, drawn like it but inert: only what
    // draws is kept in them, so the game plays on with its own restaurant while the frame draws
    // `copies` times as much of that section.
    bool AddDrawnCopies(const std::string& rootName, int copies, float dx) {
        eng::Engine& e = runner_->engine();
        eng::GameObject* original = e.FindByPath(rootName);
        if (!original) return false;
        for (int i = 1; i < copies; ++i) {
            // Built under a hidden holder, so nothing of the copy wakes before it is stripped.
            eng::GameObject& holder = eng::GameObject::Create(rootName + " copies");
            holder.SetActive(false);
            eng::GameObject& copy = eng::Instantiate(*original, &holder.transform());
            Strip(copy);
            copy.transform().localPosition.x += dx * static_cast<float>(i);
            holder.SetActive(true);
        }
        return true;
    }

  private:
    static bool Draws(const eng::Component* c) {
        return dynamic_cast<const eng::Renderer*>(c) || dynamic_cast<const eng::Graphic*>(c) ||
               dynamic_cast<const eng::Canvas*>(c) || dynamic_cast<const eng::CanvasGroup*>(c) ||
               dynamic_cast<const eng::LayoutGroup*>(c) || dynamic_cast<const eng::RectMask2D*>(c);
    }
    static void Strip(eng::GameObject& go) {
        std::vector<eng::Component*> gone;
        for (const auto& c : go.Components())
            if (dynamic_cast<const eng::Behaviour*>(c.get()) && !Draws(c.get()))
                gone.push_back(c.get());
        for (eng::Component* c : gone) eng::DestroyImmediate(c);
        for (eng::Transform* child : go.transform().children()) Strip(child->gameObject());
    }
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

// The draw-list build of a busy frame, timed alone: each iteration runs a frame, then builds its
// list. Arguments: the tables drawn (6 per copy of the dining room) and the chefs drawn (4 per
// copy of the kitchen crew).
void BM_DrawList(benchmark::State& state) {
    bench::BenchFolder folder("bench-restaurant");
    BusyGame game(folder.path().string());
    const int rooms = static_cast<int>(state.range(0) / 6),
              crews = static_cast<int>(state.range(1) / 4);
    if (!game.ok() || !game.AddDrawnCopies("Clients", rooms, 0.35f) ||
        !game.AddDrawnCopies("Chefs", crews, 0.5f)) {
        state.SkipWithError("Level_1 did not fill up");
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        game.Frame();
        const auto t0 = std::chrono::steady_clock::now();
        eng::DrawList list = eng::DrawList::Build(game.engine());
        const auto t1 = std::chrono::steady_clock::now();
        items = list.items().size();
        benchmark::DoNotOptimize(items);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawList)
    ->ArgNames({"tables", "chefs"})
    ->Args({6, 4})
    ->Args({48, 12})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->UseManualTime();

#ifdef BENCH_HAS_FRAME_PROFILE
// The per-frame profile of the same busy level, each frame drawn as a window would draw it; the
// counters are the mean microseconds of each stage, and RESTAURANT_BENCH_PROFILE=1 prints the
// whole table. Timing the stages costs a little, so the figures above run without it.
void BM_BusyLevel1Profile(benchmark::State& state) {
    bench::BenchFolder folder("bench-restaurant");
    BusyGame game(folder.path().string());
    if (!game.ok()) {
        state.SkipWithError("Level_1 did not fill up");
        return;
    }
    eng::FrameProfile& profile = game.engine().profile();
    profile.SetEnabled(true);
    profile.Reset();
    for (auto _ : state) {
        game.Frame();
        eng::DrawList list = eng::DrawList::Build(game.engine());
        benchmark::DoNotOptimize(list.items().size());
    }
    // The last list was built after the last frame closed: one more frame takes it in.
    game.Frame();
    for (size_t i = 0; i < eng::FrameProfile::kStages; ++i) {
        const auto s = static_cast<eng::FrameStage>(i);
        state.counters[eng::FrameProfile::StageName(s)] = profile.MeanMicros(s);
    }
    state.counters["whole frame"] = profile.MeanFrameMicros();
    const char* print = std::getenv("RESTAURANT_BENCH_PROFILE");
    if (print && *print && *print != '0') std::fputs(profile.Table().c_str(), stdout);
    profile.SetEnabled(false);
}
BENCHMARK(BM_BusyLevel1Profile)->Unit(benchmark::kMicrosecond)->Iterations(3600);
#endif

}  // namespace

// The reference build has no shared benchmark main.
#if !__has_include("bench/support/BenchMain.cpp")
BENCHMARK_MAIN();
#endif
