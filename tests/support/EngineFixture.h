#pragma once
// A fresh engine per test: headless, manual workers, a fixed clock, zone and seed, and a temporary
// data folder that is removed afterwards. Between tests everything engine-wide and every static
// of the game goes back to its start, through the same resets the front ends use.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/GameRegistration.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/setup/EngineState.h"
#include "game/core/CoreRegistration.h"

namespace testsupport {

// The engine's state and the game's statics, as a fresh process has them; the assets are the
// source tree's, wherever the test program runs.
inline void ResetEngineAndGame() {
    eng::EngineState::Reset();
    eng::SceneManager::SetAssetsDir(RESTAURANT_ASSETS_DIR);
    game::ResetGameStatics();
}

}  // namespace testsupport

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("restaurant-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir_);
        eng::Debug::ClearRecords();
        runner_ = std::make_unique<eng::HeadlessRunner>(Options());
    }
    void TearDown() override {
        runner_.reset();
        testsupport::ResetEngineAndGame();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Tests may change the options before the engine starts.
    virtual void Configure(eng::HeadlessOptions&) {}

    // Restarts the engine on the same data folder, as a player reopening the game: what the
    // session left in memory, the game's statics included, is gone.
    void Restart() {
        runner_.reset();
        runner_ = std::make_unique<eng::HeadlessRunner>(Options());
    }

    eng::HeadlessRunner& runner() { return *runner_; }
    eng::Engine& engine() { return runner_->engine(); }
    void Step(int frames = 1) { runner_->Step(frames); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  public:
    // The object at `path` in the open scenes, and one of its components: a test that names one
    // that is not there stops with the path instead of following a null pointer. Public, since a
    // test's own helpers reach them as well as its body.
    eng::GameObject& Find(const std::string& path) {
        eng::GameObject* go = engine().FindByPath(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

  private:
    // Workers finish when the test says so; replies may come from a local test server.
    eng::HeadlessOptions Options() {
        eng::HeadlessOptions o;
        o.dataDir = dataDir_.string();
        o.workers = eng::WorkerTasks::Mode::Manual;
        o.offline = false;
        o.resetGame = game::ResetGameStatics;
        Configure(o);
        return o;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<eng::HeadlessRunner> runner_;
};
