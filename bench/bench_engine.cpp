// How fast the engine runs the game's frames: behaviour dispatch against a plain virtual loop,
// waiting routines against bare coroutines, destroying objects, cloning a template and loading a
// scene.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Cloner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneManager.h"

namespace {

// A behaviour with almost no work of its own, so that the engine's dispatch dominates its timing.
// The reference gives the cloning and scene benchmarks a link between objects to handle as well as
// a plain number.
class Spinner : public eng::Behaviour {
  public:
    float angle = 0;
    eng::Ref<eng::GameObject> other;
    void Update() override { angle += 0.5f; }
    // The names must match the keys in the JSON that BM_LoadScene200 builds.
    void Fields(eng::FieldVisitor& v) override {
        v.Field("angle", angle);
        v.Field("other", other);
    }
};

struct PlainBase {
    // Needed because the objects are deleted through pointers to the base.
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct Plain : PlainBase {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// Its routine wakes once a frame, does nothing and waits again. It has no end of its own, so the
// number of waiting routines stays constant while a benchmark runs.
class Waiter : public eng::Behaviour {
  public:
    eng::Routine Loop() {
        for (;;) co_await eng::NextFrame{};
    }
};

// Turns the log's echo off for the process, so that console output does not enter the timings.
eng::HeadlessOptions Quiet() {
    eng::Debug::SetEchoToStderr(false);
    eng::HeadlessOptions o;
    o.workers = eng::WorkerTasks::Mode::Manual;
    return o;
}

void BM_UpdateDispatch(benchmark::State& state) {
    eng::HeadlessRunner runner(Quiet());
    for (int i = 0; i < 10000; ++i) eng::GameObject::Create("s").AddComponent<Spinner>();
    // One frame before the timing starts, so that first-frame work on the new objects is not
    // measured.
    runner.Step();
    for (auto _ : state) runner.Step();
    // Counts objects rather than frames, so the rate can be compared directly with the plain
    // loops, which also update 10000 per iteration.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        // Makes the compiler treat the written angles as observed, so it cannot drop or merge the
        // additions of successive iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// The same loop over objects as large as a behaviour, to tell the memory walked from the call.
struct PaddedPlain : PlainBase {
    float angle = 0;
    // Fills the object up to a Spinner's size. If a Spinner took 200 bytes, with an 8-byte pointer
    // and a 4-byte float, the payload would be 188.
    char payload[sizeof(Spinner) - sizeof(void*) - sizeof(float)] = {};
    void Update() override { angle += 0.5f; }
};

void BM_PlainVirtualLoopBehaviourSized(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<PaddedPlain>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoopBehaviourSized)->Unit(benchmark::kMicrosecond);

void BM_ResumeRoutines(benchmark::State& state) {
    eng::HeadlessRunner runner(Quiet());
    for (int i = 0; i < 10000; ++i) {
        auto& w = eng::GameObject::Create("w").AddComponent<Waiter>();
        w.StartCoroutine(w.Loop());
    }
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

// Destroying many objects at once, each with a waiting routine or without one: a dying
// behaviour ends its own routines, so the cost grows with the objects destroyed, not with the
// routines the whole game runs.
void BM_DestroyObjects(benchmark::State& state) {
    const bool withRoutines = state.range(0) != 0;
    const int count = static_cast<int>(state.range(1));
    eng::HeadlessRunner runner(Quiet());
    for (auto _ : state) {
        // Creating the objects and giving them a first frame stays outside the timing.
        state.PauseTiming();
        std::vector<eng::GameObject*> objects;
        objects.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto& go = eng::GameObject::Create("w");
            auto& w = go.AddComponent<Waiter>();
            if (withRoutines) w.StartCoroutine(w.Loop());
            objects.push_back(&go);
        }
        runner.Step();
        state.ResumeTiming();
        for (eng::GameObject* go : objects) eng::Destroy(go);
        // Timed along with the Destroy calls, so that any work put off until the next frame counts
        // as well.
        runner.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Gives two runs of 16000 objects, without and with routines; the difference between them is the
// cost of ending the routines.
BENCHMARK(BM_DestroyObjects)
    ->ArgsProduct({{0, 1}, {16000}})
    ->ArgNames({"routines", "objects"})
    ->Unit(benchmark::kMillisecond);

// The reference for resuming routines: a bare eager coroutine that suspends every frame, resumed
// from a plain list of handles.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The body starts at once and runs to its first co_await, so each handle is already
        // suspended when it enters the list and can be resumed straight away.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle without ownership: copying the task out of the call is harmless, but whoever
    // keeps the handle must destroy it.
    std::coroutine_handle<promise_type> handle;
};

BareTask BareLoop() {
    for (;;) co_await std::suspend_always{};
}

void BM_ResumeBareCoroutines(benchmark::State& state) {
    std::vector<std::coroutine_handle<BareTask::promise_type>> handles;
    for (int i = 0; i < 10000; ++i) handles.push_back(BareLoop().handle);
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    // The loops have no end, so their frames are freed here by hand.
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeBareCoroutines)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    eng::HeadlessRunner runner(Quiet());
    eng::ComponentRegistry::Register<Spinner>("Spinner");
    eng::GameObject& root = eng::GameObject::Create("template");
    eng::Transform* parent = &root.transform();
    // With the root this makes 20 objects. Parts 0, 4, 8, 12 and 16 hang from the root and each
    // other part from the one before it, which gives four chains of four and a last one of three.
    for (int i = 0; i < 19; ++i) {
        auto& go = eng::GameObject::Create("part", i % 4 == 0 ? &root.transform() : parent);
        go.AddComponent<Spinner>().other = &root;
        parent = &go.transform();
    }
    for (auto _ : state) {
        eng::GameObject& copy = eng::Instantiate(root);
        // Only the cloning is timed. The copy is destroyed and a frame run with the clock stopped,
        // so copies do not pile up from one iteration to the next.
        state.PauseTiming();
        eng::Destroy(&copy);
        runner.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void BM_LoadScene200(benchmark::State& state) {
    eng::HeadlessRunner runner(Quiet());
    // The scene's JSON names its components by this string, so the type is registered before the
    // load.
    eng::ComponentRegistry::Register<Spinner>("Spinner");
    std::string json = R"({"scene":"Big","objects":[)";
    for (int i = 0; i < 200; ++i) {
        if (i) json += ",";
        json += R"({"id":"o)" + std::to_string(i) + R"(","name":"Object","pos":[1,2,0])";
        // Every tenth object is a root and the nine after it are its children: object 37 gets the
        // parent o30. A parent thus stands before its children in the text.
        if (i % 10) json += R"(,"parent":"o)" + std::to_string(i - i % 10) + "\"";
        // Each object refers to o0, so a load has 200 references to resolve besides the parents.
        json += R"(,"components":[{"type":"Spinner","fields":{"angle":3,"other":{"ref":"o0"}}}]})";
    }
    json += "]}";
    eng::SceneManager::RegisterSceneJson("Big", json);
    for (auto _ : state) {
        // A failed load marks the benchmark as an error, so its time is not taken for that of a
        // real load.
        if (!runner.LoadScene("Big")) state.SkipWithError("scene did not load");
    }
}
BENCHMARK(BM_LoadScene200)->Unit(benchmark::kMicrosecond);

}  // namespace
