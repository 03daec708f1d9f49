#pragma once
// A fresh engine per test: headless, manual workers, a fixed clock and seed, and a temporary data
// folder that is removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "game/core/CoreRegistration.h"

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("restaurant-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir_);
        eng::Debug::ClearRecords();
        eng::HeadlessOptions o;
        o.dataDir = dataDir_.string();
        o.workers = eng::WorkerTasks::Mode::Manual;
        Configure(o);
        runner_ = std::make_unique<eng::HeadlessRunner>(o);
    }
    void TearDown() override {
        runner_.reset();
        game::ResetCoreStatics();
        eng::SceneManager::ClearRegistered();
        eng::SceneManager::SetAssetsDir(RESTAURANT_ASSETS_DIR);
        eng::DataFolder::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Tests may change the options before the engine starts.
    virtual void Configure(eng::HeadlessOptions&) {}

    // Restarts the engine on the same data folder, as a player reopening the game.
    void Restart() {
        runner_.reset();
        eng::HeadlessOptions o;
        o.dataDir = dataDir_.string();
        o.workers = eng::WorkerTasks::Mode::Manual;
        Configure(o);
        runner_ = std::make_unique<eng::HeadlessRunner>(o);
    }

    eng::HeadlessRunner& runner() { return *runner_; }
    eng::Engine& engine() { return runner_->engine(); }
    void Step(int frames = 1) { runner_->Step(frames); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::HeadlessRunner> runner_;
};
