// The level intro on the level's own intro prefab: it ends the level change so a restart keeps
// the coins earned since, and it shows until the player has dismissed it once in the level.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Text.h"
#include "game/core/CoreRegistration.h"
#include "game/core/GameData.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/levels/LevelOpenManager.h"
#include "game/levels/LevelRegistration.h"
#include "game/money/CurrencyManager.h"

namespace {

// The intro prefab beside a coin wallet that starts levels with 50 coins.
constexpr const char* kLevel = R"({"scene":"IntroLevel","objects":[
  {"id":"levels","prefab":"Level1Levels"},
  {"id":"hud","name":"HUD","rect":{},"components":[{"type":"Canvas","fields":{}}]},
  {"id":"label","name":"CoinLabel","parent":"hud","rect":{},"components":[{"type":"Text","fields":{"text":"0"}}]},
  {"id":"wallet","name":"Wallet","components":[{"type":"CurrencyManager","fields":{"coins":"50","coinsText":{"ref":"label"}}}]}
]})";

constexpr const char* kPanel = "LevelsCanvas/LevelOpenPanel";
constexpr const char* kStartButton = "LevelsCanvas/LevelOpenPanel/Card/StartButton";

class LevelOpenManagerTest : public feedbacktest::FeedbackFixture {
  protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        game::RegisterCoreComponents();
        game::RegisterLevelComponents();
        eng::AtomicFile::SetDurable(false);
    }
    void TearDown() override {
        FeedbackFixture::TearDown();
        game::GameDataManager::Instance.reset();
    }

    // The player opens the game on the current save: the loading scene reads it into memory,
    // then the level starts and runs a few frames.
    void OpenLevel() {
        game::GameDataManager::Instance.reset();
        eng::GameObject::Create("Systems").AddComponent<game::GameDataManager>();
        Step();
        engine().workers().RunPending();
        Step();
        ASSERT_TRUE(game::GameDataManager::Instance->IsDataLoaded());
        ASSERT_TRUE(LoadJson("IntroLevel", kLevel));
        Step(10);
    }
    void ReopenGame() {
        RestartGame();
        game::RegisterCoreComponents();
        game::RegisterLevelComponents();
        eng::AtomicFile::SetDurable(false);
        OpenLevel();
    }

    nlohmann::json Saved() const {
        std::ifstream in(dataDir() / game::SaveSystem::kPlainFileName);
        return nlohmann::json::parse(in);
    }
    std::string CoinLabel() { return Get<eng::Text>("HUD/CoinLabel").text; }
    bool IntroShown() { return Find(kPanel).activeSelf(); }
};

TEST_F(LevelOpenManagerTest, StartingTheLevelEndsTheLevelChangeSoARestartKeepsTheCoins) {
    // A fresh save as the level change writes it: only the diamonds and the level's name.
    game::SaveSystem::SaveLavel("Level_1");
    ASSERT_TRUE(game::SaveSystem::LoadGameData().ToTheNextLevel);

    OpenLevel();
    EXPECT_FALSE(Saved()["ToTheNextLevel"].get<bool>());
    EXPECT_EQ(CoinLabel(), "50");

    engine().FindObjectOfType<game::CurrencyManager>()->AddCoins(game::Money(120));
    EXPECT_EQ(Saved()["coins"], "170");

    ReopenGame();
    EXPECT_EQ(CoinLabel(), "170");
    EXPECT_EQ(Saved()["coins"], "170");
    EXPECT_FALSE(Saved()["ToTheNextLevel"].get<bool>());
}

TEST_F(LevelOpenManagerTest, IntroShowsUntilDismissedOnceInTheLevelAndAgainInTheNextLevel) {
    game::GameData data;
    data.ToTheNextLevel = false;
    data.coins = "300";
    data.diamonds = 7;
    ASSERT_TRUE(game::SaveSystem::SaveGameData(data));

    OpenLevel();
    EXPECT_TRUE(IntroShown());
    EXPECT_FALSE(engine().FindObjectOfType<game::LevelOpenManager>()->levelOpening);

    TapUi(kStartButton);
    EXPECT_FALSE(IntroShown());
    EXPECT_TRUE(engine().FindObjectOfType<game::LevelOpenManager>()->levelOpening);
    // The dismiss changes only its own flag in the save.
    EXPECT_TRUE(Saved()["levelOpened"].get<bool>());
    EXPECT_EQ(Saved()["coins"], "300");
    EXPECT_EQ(Saved()["diamonds"], 7);

    ReopenGame();
    EXPECT_FALSE(IntroShown());
    EXPECT_TRUE(engine().FindObjectOfType<game::LevelOpenManager>()->levelOpening);

    // The level change writes a fresh save for the next level: its intro shows again.
    game::SaveSystem::SaveLavel("Level_2");
    ReopenGame();
    EXPECT_TRUE(IntroShown());
    EXPECT_FALSE(Saved()["levelOpened"].get<bool>());
    EXPECT_EQ(Saved()["diamonds"], 7);
}

}  // namespace
