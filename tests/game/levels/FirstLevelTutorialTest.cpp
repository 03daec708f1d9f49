// The first level's tutorials on the real Level_1: the progress event at a pause, the booster
// step that begins at 13 coins and locks the other boosters against the balance, and a booster
// step whose booster was already bought.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/platform/Analytics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/levels/LevelScene.h"

namespace {

using leveltest::LevelScene;

constexpr const char* kShopArrow = "ShopCanvas/BottomBar/BoosterArrow";
constexpr const char* kSecondBoosterBuy =
    "ShopCanvas/BoosterPanel/Window/ScrollView/Viewport/Content/BoosterButton(Clone)#1/Buy";

class FirstLevelTutorial : public LevelScene {
  protected:
    void SetUp() override {
        LevelScene::SetUp();
        tutorialsDone = false;
    }
    // A save with the salad bought and the given balance.
    static game::GameData SaladBought(const std::string& coins) {
        game::GameData save;
        save.ToTheNextLevel = false;
        save.levelOpened = true;
        save.coins = coins;
        save.dishSaveData.push_back(leveltest::DishAt("dish_01", 1));
        return save;
    }
    static void StationBought() { eng::PlayerPrefs::SetInt("TutorialIndicatorShown", 1); }
    std::string ProgressEvent() {
        std::string out;
        for (const auto& e : eng::Analytics::Events()) {
            if (e.name != "tutro_progress_level_1") continue;
            out += "|";
            for (const auto& p : e.parameters)
                out += p.name + "=" + std::get<std::string>(p.value) + " ";
        }
        return out;
    }
};

TEST_F(FirstLevelTutorial, APauseOnTheFirstLevelReportsTheStepsAndOnLaterLevelsNothing) {
    Open("Level_1", game::GameData{});
    Seconds(1.5);
    engine().Pause();
    Frames(1);
    engine().Resume();
    EXPECT_EQ(ProgressEvent(),
              "|station_unlocking=false click_on_the_box=false opening_booster_panel=false "
              "buying_booster=false buying_new_level=false ");

    Restart();
    Prepare();
    tutorialsDone = false;
    game::GameData second;
    second.currentLevel = "Level_2";
    Open("Level_2", second);
    Seconds(1.5);
    engine().Pause();
    Frames(1);
    EXPECT_EQ(ProgressEvent(), "");
}

TEST_F(FirstLevelTutorial, TheBoosterStepBeginsInTheCoinEventThatReaches13AndLocksTheOthers) {
    StationBought();
    Open("Level_1", SaladBought("12"));
    Seconds(0.5);
    EXPECT_FALSE(Shown(kShopArrow));  // 12 coins: nothing yet

    The<game::CurrencyManager>().AddCoins(game::Money(1));
    EXPECT_TRUE(Shown(kShopArrow));
    EXPECT_FALSE(Shown(leveltest::kLevelButton));

    Tap("ShopCanvas/BottomBar/BtnBooster");
    Seconds(0.5);
    EXPECT_TRUE(Shown("ShopCanvas/BoosterPanel/Window/ImageArrowInBooster"));
    // Enough for every booster: the affordability refresh keeps the locked ones locked.
    The<game::CurrencyManager>().AddCoins(game::Money(1000000));
    Frames(2);
    EXPECT_FALSE(Find(kSecondBoosterBuy).GetComponent<eng::Button>()->interactable);

    Tap("ShopCanvas/BoosterPanel/Window/ScrollView/Viewport/Content/BoosterButton(Clone)#0/Buy");
    Frames(2);
    EXPECT_TRUE(Find(kSecondBoosterBuy).GetComponent<eng::Button>()->interactable);
    EXPECT_TRUE(Shown(leveltest::kLevelButton));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BoosterTutorialShown"), 1);
    EXPECT_FALSE(Saved().ToTheNextLevel);
}

TEST_F(FirstLevelTutorial, ABoosterAlreadyBoughtAtTheStartEndsTheStepAtOnce) {
    StationBought();
    game::GameData save = SaladBought("50");
    save.multiplicatorSaveData = leveltest::BoostersBought(1);
    Open("Level_1", save);
    Seconds(0.5);
    EXPECT_FALSE(Shown(kShopArrow));
    EXPECT_TRUE(Shown(leveltest::kLevelButton));
    EXPECT_TRUE(Find("SettingsCanvas/SettingsButton").GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BoosterTutorialShown"), 1);
}

}  // namespace
