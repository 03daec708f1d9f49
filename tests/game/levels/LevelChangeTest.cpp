// Finishing a level on the real Level_1: the finish grants the diamonds on its label, writes the
// next level's fresh save in one go, shows the level-complete panel after its delay, and from
// then on nothing of the finished level reaches the save; a change that cannot be written leaves
// the player where they were, with nothing lost.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/ui/Button.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/income/CoinsDropManager.h"
#include "game/kitchen/ButStationTutor.h"
#include "game/levels/LevelNames.h"
#include "game/levels/LevelProgressTutorManager.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/levels/LevelScene.h"

namespace leveltest {
namespace {

class LevelChange : public LevelScene {
  protected:
    // A save in which every dish of the level stands at its last level and every booster is
    // bought.
    static game::GameData FullLevel(const std::string& level) {
        const int last = level == "Level_3" ? 40 : level == "Level_2" ? 35 : 30;
        game::GameData save;
        save.currentLevel = level;
        save.ToTheNextLevel = false;
        save.levelOpened = true;
        save.coins = "700";
        save.diamonds = 5;
        save.multiplicatorSaveData = BoostersBought(12);
        for (const char* name : {"dish_01", "dish_02", "dish_03", "dish_04"})
            save.dishSaveData.push_back(DishAt(name, last, 3));
        return save;
    }
    void OpenFull(const std::string& scene = "Level_1", const std::string& label = "30",
                  const std::string& savedLevel = "") {
        game::GameData save = FullLevel(scene);
        if (!savedLevel.empty()) save.currentLevel = savedLevel;
        Open(scene, save);
        Find(kFinishReward).GetComponent<eng::Text>()->text = label;
        Seconds(0.5);
        Tap(kLevelButton);
        Seconds(0.3);
        ASSERT_TRUE(Shown(kLevelList));
        ASSERT_TRUE(Find(kFinishButton).GetComponent<eng::Button>()->interactable);
    }
    void PressFinish() { Tap(kFinishButton); }
    bool EventSent(const std::string& name) {
        for (const auto& e : eng::Analytics::Events())
            if (e.name == name) return true;
        return false;
    }
};

struct Reward {
    const char* label;
    int32_t granted;
    float panelAfter;  // seconds from the press
};

class FinishRewards : public LevelChange, public ::testing::WithParamInterface<Reward> {};

TEST_P(FinishRewards, GrantTheLabelsDiamondsAndShowTheCompletePanelAfterTheirDelay) {
    const Reward& r = GetParam();
    OpenFull("Level_1", r.label);
    Seconds(1.5);  // the analytics service is ready
    PressFinish();

    game::GameData fresh = Saved();
    EXPECT_EQ(fresh.currentLevel, "Level_2");
    EXPECT_EQ(fresh.diamonds, game::DiamondManager::SaturatedSum(5, r.granted));
    EXPECT_TRUE(fresh.ToTheNextLevel);
    EXPECT_FALSE(fresh.levelOpened);
    EXPECT_TRUE(fresh.dishSaveData.empty());
    EXPECT_EQ(fresh.coins, "");
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_2");
    EXPECT_TRUE(EventSent("completing_the_level"));
    EXPECT_FALSE(Find(kFinishButton).activeSelf());  // it cannot be pressed twice

    Seconds(r.panelAfter - 0.1);
    EXPECT_FALSE(Shown(kCompletePanel));
    EXPECT_TRUE(Shown(kLevelList));
    Seconds(0.2);
    EXPECT_TRUE(Shown(kCompletePanel));
    EXPECT_FALSE(Shown(kLevelList));
    EXPECT_EQ(The<game::DiamondManager>().GetCurrentDiamonds(), fresh.diamonds);
    EXPECT_EQ(TextOf(kDiamondLabel), std::to_string(fresh.diamonds));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FinishRewards,
    ::testing::Values(Reward{"12", 12, 3.2f}, Reward{"x", 0, 2.0f}, Reward{"", 0, 2.0f},
                      Reward{" +7 ", 7, 2.7f},
                      // Below 0 would take diamonds away.
                      Reward{"-5", 0, 2.0f},
                      // Beyond 32 bits it is no count; a huge one waits no more than 10 s.
                      Reward{"2147483648", 0, 2.0f}, Reward{"2147483647", INT_MAX, 12.0f}),
    [](const ::testing::TestParamInfo<Reward>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(LevelChange, WithoutADiamondAnimatorTheLevelChangesAtOnceAndGrantsNothing) {
    RegisterVariant("Level_1", "PlainFinish", [](ojson& doc) {
        Override(
            doc, "progress",
            {{"object", "manager"},
             {"components",
              {{{"type", "LevelProgressManager"}, {"fields", {{"diamondAnimator", nullptr}}}}}}});
    });
    OpenFull("PlainFinish", "30", "Level_1");
    Seconds(1.5);
    PressFinish();
    EXPECT_TRUE(Shown(kCompletePanel));
    EXPECT_FALSE(Shown(kLevelList));
    EXPECT_EQ(Saved().currentLevel, "Level_2");
    EXPECT_EQ(Saved().diamonds, 5);
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_2");
    EXPECT_FALSE(EventSent("completing_the_level"));
}

TEST_F(LevelChange, AChangeThatCannotBeWrittenLeavesThePlayerOnTheLevelWithNothingLost) {
    OpenFull();
    const std::string before = SaveBytes();
    eng::AtomicFile::SetFailureHook(
        [](eng::AtomicFile::Step s) { return s == eng::AtomicFile::Step::Rename; });
    eng::Debug::ClearRecords();
    PressFinish();
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "The level is not finished"));
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "");
    EXPECT_TRUE(Shown(kFinishButton));
    EXPECT_TRUE(Find(kFinishButton).GetComponent<eng::Button>()->interactable);
    Seconds(6);
    EXPECT_FALSE(Shown(kCompletePanel));
    EXPECT_EQ(The<game::DiamondManager>().GetCurrentDiamonds(), 5);
    EXPECT_EQ(TextOf(kDiamondLabel), "5");
    EXPECT_EQ(SaveBytes(), before);

    // Once the disk takes writes again, the same press finishes the level, granting once.
    eng::AtomicFile::SetFailureHook({});
    PressFinish();
    EXPECT_EQ(Saved().currentLevel, "Level_2");
    EXPECT_EQ(Saved().diamonds, 35);
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_2");
}

TEST_F(LevelChange, ASaveThatCannotBeReadIsNotReplacedByTheNextLevel) {
    OpenFull();
    // Something that is no file stands where the save was: its diamonds cannot be known.
    std::filesystem::remove(dataDir() / game::SaveSystem::kSaveFileName);
    std::filesystem::create_directory(dataDir() / game::SaveSystem::kSaveFileName);
    PressFinish();
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "The level is not finished"));
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "");
    EXPECT_TRUE(Shown(kFinishButton));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / game::SaveSystem::kSaveFileName));
    Seconds(6);
    EXPECT_FALSE(Shown(kCompletePanel));
}

TEST_F(LevelChange, NothingTheFinishedLevelDoesReachesTheNextLevelsSave) {
    OpenFull();
    PressFinish();
    const std::string fresh = SaveBytes();
    ASSERT_EQ(Saved().currentLevel, "Level_2");

    // The level runs on behind the panel: coins come in, a chef record and the dishes are
    // saved, the game is sent to the background and brought back.
    The<game::CurrencyManager>().AddCoins(game::Money(1000));
    The<game::ChefManager>().SaveChefData();
    The<game::MenuManager>().SaveDishStations();
    engine().Pause();
    Frames(1);
    engine().Resume();
    Seconds(5);
    EXPECT_EQ(SaveBytes(), fresh);
    // A second change from the finished level would start from the next level's save.
    EXPECT_FALSE(game::SaveSystem::SaveLavel("Level_3"));
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_2");
    EXPECT_EQ(SaveBytes(), fresh);
}

TEST_F(LevelChange, TheFinishedFirstLevelsTutorialWritesNothingIntoTheNextLevelsSave) {
    // The next-level step still to come: the full level starts it, and its step is saved.
    tutorialsDone = false;
    PresetTutorialsDone();
    eng::PlayerPrefs::SetInt("NextLevelTutorialShown", 0);
    OpenFull();
    ASSERT_TRUE(Saved().progressTrackingData.Step5Completed);
    PressFinish();
    const std::string fresh = SaveBytes();
    ASSERT_EQ(Saved().currentLevel, "Level_2");
    EXPECT_FALSE(Saved().progressTrackingData.Step5Completed);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("NextLevelTutorialShown"), 1);

    // The tutorial's record and its hooks go on behind the panel.
    game::LevelProgressTutorManager* record =
        game::LevelProgressTutorManager::InstanceTutorProgress.get();
    ASSERT_NE(record, nullptr);
    record->SetStep2Completed(true);
    record->SaveProgress();
    The<game::ButStationTutor>().TutorBuyFirstStation();
    engine().Pause();
    Frames(1);
    engine().Resume();
    Seconds(1);
    EXPECT_EQ(SaveBytes(), fresh);
    EXPECT_TRUE(EventSent("tutro_progress_level_1"));
}

TEST_F(LevelChange, TheCompletePanelTakesThePressesMeantForWhatLiesBehindIt) {
    OpenFull();
    PressFinish();
    Seconds(6);
    ASSERT_TRUE(Shown(kCompletePanel));
    // The settings button, a dish's upgrade spot and a tip coin lie under the panel.
    const eng::Vec3 spot = Find("Kitchen/Dish_01/Stations/UpgradeSpot").transform().position();
    auto& tips = The<game::CoinsDropManager>();
    game::Table* table = &The<game::QueueController>().tables[0];
    tips.DropCoin(table, game::Money(100));
    ASSERT_TRUE(tips.activeCoinsByTable.count(table));
    const eng::Vec3 coin = tips.activeCoinsByTable[table]->transform().position();
    Frames(2);
    Tap("SettingsCanvas/SettingsButton");
    runner().TapWorld(spot);
    runner().TapWorld(coin);
    Seconds(1);
    EXPECT_FALSE(Shown("SettingsCanvas/SettingsPanel"));
    EXPECT_FALSE(Shown("PanelsCanvas/UpgradePanel_dish_01"));
    EXPECT_TRUE(tips.activeCoinsByTable.count(table));
    EXPECT_TRUE(Shown(kCompletePanel));
    // Without the panel the same presses reach them.
    Find(kCompletePanel).SetActive(false);
    Frames(1);
    runner().TapWorld(coin);
    Seconds(0.5);
    EXPECT_FALSE(tips.activeCoinsByTable.count(table));
    runner().TapWorld(spot);
    Seconds(1);
    EXPECT_TRUE(Shown("PanelsCanvas/UpgradePanel_dish_01"));
}

TEST_F(LevelChange, TheNextButtonOpensTheNextLevelFromItsFreshSave) {
    OpenFull();
    PressFinish();
    Seconds(6);
    ASSERT_TRUE(Shown(kCompletePanel));
    EXPECT_EQ(TextOf(kCompletePanel + std::string("/Card/Title")), "Level 1 complete!");
    EXPECT_EQ(TextOf(kCompletePanel + std::string("/Card/Message")), "Level 2 is open");
    Tap(kNextButton);
    Frames(1);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    ASSERT_TRUE(runner().StepUntil(
        [&] {
            engine().workers().RunPending();
            return eng::SceneManager::ActiveSceneName() == "Level_2";
        },
        600));
    Seconds(1);
    EXPECT_EQ(The<game::DiamondManager>().GetCurrentDiamonds(), 35);
    EXPECT_EQ(The<game::CurrencyManager>().GetCurrentCoins(), game::Money(20));  // Level_2's own
    EXPECT_TRUE(Shown(kIntro));
    EXPECT_EQ(TextOf(kIntro + std::string("/Card/Title")), "Level 2");
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "");
    // The new level saves again, from its own state.
    The<game::CurrencyManager>().AddCoins(game::Money(3));
    game::GameData save = Saved();
    EXPECT_EQ(save.currentLevel, "Level_2");
    EXPECT_EQ(save.diamonds, 35);
    EXPECT_FALSE(save.ToTheNextLevel);
    for (const auto& dish : save.dishSaveData) EXPECT_LE(dish.CurrentLevel, 1) << dish.DishName;
}

TEST_F(LevelChange, TheLastLevelIsReplayedAndAHugeLevelNumberDoesNotWrap) {
    // The save names the level; a save edited to a level the game does not have finishes into
    // the highest one as well.
    for (const char* named : {"Level_3", "Level_2147483647"}) {
        SCOPED_TRACE(named);
        Restart();
        Prepare();
        OpenFull("Level_3", "30", named);
        eng::Debug::ClearRecords();
        PressFinish();
        EXPECT_EQ(Saved().currentLevel, "Level_3");
        EXPECT_EQ(Saved().diamonds, 35);
        EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_3");
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Info, "the highest level there is"));
    }
}

TEST(LevelNames, TheNextLevelsNameCountsIn64Bits) {
    struct Case {
        const char* current;
        std::optional<std::string> next;
    };
    for (const Case& c :
         std::vector<Case>{{"Level_1", "Level_2"},
                           {"", "Level_2"},
                           {"Level_9", "Level_10"},
                           {"Level_19", "Level_20"},
                           {"Level_3_b", "Level_4"},
                           {"Level_x", "Level_1"},
                           {"Level", "Level_1"},
                           {"Level_2147483647", "Level_2147483648"},
                           {"Level_9223372036854775806", "Level_9223372036854775807"},
                           {"Level_9223372036854775807", std::nullopt},
                           {"Level_99999999999999999999", std::nullopt}})
        EXPECT_EQ(game::LevelNames::NextLevelName(c.current), c.next) << c.current;
}

}  // namespace
}  // namespace leveltest
