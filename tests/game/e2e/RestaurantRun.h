#pragma once
// The real game from its loading scene on the headless front end: a save in which the first dish
// is bought, consent given, a fixed seed and wall clock, and a script of taps, run for some
// simulated minutes with every frame's worker results delivered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/core/CoreRegistration.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/SaveSystem.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsDropManager.h"
#include "game/money/CurrencyManager.h"

namespace e2etest {

class RestaurantRun : public EngineFixture {
  protected:
    // No request leaves the machine, as in a command-line run.
    void Configure(eng::HeadlessOptions& o) override {
        if (!folder_.empty()) o.dataDir = folder_.string();
        o.offline = true;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        for (const auto& f : extraFolders_) std::filesystem::remove_all(f);
    }
    void Prepare() {
        eng::AtomicFile::SetDurable(false);
        game::RegisterGameComponents();
        eng::Screen::SetSize(540, 960);
        eng::TimeZone::SetLocal(std::make_unique<eng::FixedOffsetTimeZone>(180));
    }
    // A fresh game in its own data folder (same seed and clock as every other run).
    void FreshGameIn(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("restaurant-e2e-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        extraFolders_.push_back(folder_);
        Restart();
        Prepare();
    }

    // The player has accepted the policy and bought dish_01 (its first station) earlier.
    static void WriteStartingSave() {
        game::GameData data;
        data.ToTheNextLevel = false;
        data.currentLevel = "Level_1";
        data.coins = "10";
        game::DishSaveData dish;
        dish.DishName = "dish_01";
        dish.ISPurchased = {true, false, false};
        dish.CurrentLevel = 1;
        dish.CurrentBoosReward = 1;
        dish.CurrentBoosPreparationTime = 1;
        dish.IsAvalibleDish = true;
        dish.IsNewlyOpened = false;
        data.dishSaveData = {dish};
        ASSERT_TRUE(game::SaveSystem::SaveGameData(data));
        eng::PlayerPrefs::SetInt(game::InitialLoadManager::kPolicyAcceptedKey, 1);
        ASSERT_TRUE(eng::PlayerPrefs::Save());
    }

    void Frame() {
        engine().workers().RunPending();
        runner().StepFrame(runner().step());
    }
    // From the loading scene into Level_1.
    void StartGame() {
        WriteStartingSave();
        ASSERT_TRUE(runner().LoadScene("InitialLoadingScene"));
        for (int i = 0; i < 1200 && eng::SceneManager::ActiveSceneName() != "Level_1"; ++i) Frame();
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "Level_1");
        Frame();
        // The welcome card covers the kitchen until the player starts the level.
        eng::GameObject* card = engine().FindByPath("LevelsCanvas/LevelOpenPanel/Card/StartButton");
        if (card && card->activeInHierarchy()) {
            ASSERT_TRUE(runner().TapObject("LevelsCanvas/LevelOpenPanel/Card/StartButton"));
            Seconds(0.5);
        }
        wallet_ = engine().FindObjectOfType<game::CurrencyManager>();
        drops_ = engine().FindObjectOfType<game::CoinsDropManager>();
        roster_ = engine().FindObjectOfType<game::ChefManager>();
        ASSERT_TRUE(wallet_ && drops_ && roster_);
    }
    void Seconds(double s) {
        const int frames = static_cast<int>(s * 60);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until `done` holds, at most `maxSeconds`; true when it held.
    bool Until(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dataDir() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    const std::filesystem::path& dataDir() const {
        return folder_.empty() ? EngineFixture::dataDir() : folder_;
    }

    game::CurrencyManager& wallet() { return *wallet_; }
    game::CoinsDropManager& drops() { return *drops_; }
    game::ChefManager& roster() { return *roster_; }

  private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> extraFolders_;
    game::CurrencyManager* wallet_ = nullptr;
    game::CoinsDropManager* drops_ = nullptr;
    game::ChefManager* roster_ = nullptr;
};

}  // namespace e2etest
