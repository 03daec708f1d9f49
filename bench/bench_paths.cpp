// What walking costs: path requests on the first level's floor, straight on the grid and through
// the agents' answer queue, and one frame of the level's clients with every table taken and four
// passers-by on the street (logic only, nothing drawn).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/WalkableGrid.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/ObjectsPool.h"
#include "game/clients/QueueController.h"

namespace {

// The clients' part of the first level on its own: its tables, pools, street and floor.
std::unique_ptr<eng::HeadlessRunner> OpenLevel1Clients() {
    eng::Debug::SetEchoToStderr(false);
    eng::HeadlessOptions o;
    o.workers = eng::WorkerTasks::Mode::Manual;
    auto runner = std::make_unique<eng::HeadlessRunner>(o);
    game::RegisterGameComponents();
    eng::SceneManager::RegisterSceneJson(
        "BenchClients",
        R"({"scene":"BenchClients","sortingLayers":["Background","Default","Overlay"],)"
        R"("objects":[{"id":"clients","prefab":"Level1Clients"}]})");
    if (!runner->LoadScene("BenchClients")) return nullptr;
    return runner;
}

// Random pairs of points on free cells, the same every run.
std::vector<std::pair<eng::Vec3, eng::Vec3>> Trips(eng::WalkableGrid& grid, size_t n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-4.4f, 4.4f), y(-11.4f, 11.4f);
    auto point = [&] {
        for (;;) {
            eng::Vec3 p{x(rng), y(rng), 0};
            if (grid.IsWalkable(p)) return p;
        }
    };
    std::vector<std::pair<eng::Vec3, eng::Vec3>> trips;
    for (size_t i = 0; i < n; ++i) trips.push_back({point(), point()});
    return trips;
}

void BM_PathSearchLevel1(benchmark::State& state) {
    auto runner = OpenLevel1Clients();
    auto* grid = runner ? runner->engine().FindObjectOfType<eng::WalkableGrid>() : nullptr;
    if (!grid) {
        state.SkipWithError("Level1Clients did not load");
        return;
    }
    auto trips = Trips(*grid, 512);
    size_t i = 0, cells = 0;
    for (auto _ : state) {
        const auto& [from, to] = trips[i++ % trips.size()];
        eng::PathResult r = grid->FindPath(from, to);
        benchmark::DoNotOptimize(r.waypoints.data());
        cells += static_cast<size_t>(grid->lastSearchCost());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells/search"] =
        static_cast<double>(cells) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathSearchLevel1)->Unit(benchmark::kMicrosecond);

// Agents asking every frame: the request, the main-thread queue, the search and the answer.
void BM_PathRequestsThroughAgents(benchmark::State& state) {
    auto runner = OpenLevel1Clients();
    auto* grid = runner ? runner->engine().FindObjectOfType<eng::WalkableGrid>() : nullptr;
    if (!grid) {
        state.SkipWithError("Level1Clients did not load");
        return;
    }
    const int agents = static_cast<int>(state.range(0));
    std::vector<eng::PathAgent*> list;
    for (int a = 0; a < agents; ++a)
        list.push_back(&eng::GameObject::Create("Agent").AddComponent<eng::PathAgent>());
    auto trips = Trips(*grid, 512);
    size_t i = 0, answered = 0;
    auto count = [&answered](const eng::PathResult&) { ++answered; };
    for (auto _ : state) {
        for (eng::PathAgent* agent : list) {
            const auto& [from, to] = trips[i++ % trips.size()];
            agent->StartPath(from, to, count);
        }
        runner->Step();
    }
    state.SetItemsProcessed(static_cast<int64_t>(answered));
}
BENCHMARK(BM_PathRequestsThroughAgents)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// One frame with a client at each of the six tables and four passers-by walking to and fro.
void BM_Level1ClientsFrame(benchmark::State& state) {
    auto runner = OpenLevel1Clients();
    auto* queue = runner ? runner->engine().FindObjectOfType<game::QueueController>() : nullptr;
    if (!queue) {
        state.SkipWithError("Level1Clients did not load");
        return;
    }
    for (game::Table& t : queue->tables) t.IsOpen = true;
    runner->Step();
    queue->CheckForFreeTableAndCallClient(0);
    runner->StepUntil([&] { return queue->waitingClients.size() == queue->tables.size(); }, 3000);

    game::ObjectsPool* passersby = nullptr;
    for (auto* pool : runner->engine().FindObjectsOfType<game::ObjectsPool>())
        if (pool->positionPairs.empty()) passersby = pool;
    std::vector<std::function<void()>> pacing(4);
    for (int p = 0; p < 4 && passersby; ++p) {
        eng::GameObject* walker = passersby->GetPooledObjectBackgroundPassersby();
        auto* feet = walker ? walker->GetComponent<game::ClientsMovement>() : nullptr;
        if (!feet) break;
        const float y = -12.5f - 0.2f * static_cast<float>(p);
        walker->transform().SetPosition({-7.5f + p, y, 0});
        std::function<void()>& pace = pacing[static_cast<size_t>(p)];
        pace = [feet, y, &pace] {
            float x = feet->transform().position().x < 0 ? 7.5f : -7.5f;
            feet->MoveToPosition({x, y, 0}, pace);
        };
        pace();
    }
    runner->Step(30);
    for (auto _ : state) runner->Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Level1ClientsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
