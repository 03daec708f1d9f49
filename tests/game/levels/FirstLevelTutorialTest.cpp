// The first level's tutorials on the real Level_1: the progress event at a pause, before and
// after the first steps, the booster step that begins at 13 coins and locks the other boosters
// against the balance, a booster step whose booster was already bought, and the first tip coin
// raised above its fader (or, without the parts it should have, left as it is).
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/QueueController.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/income/CoinsDropManager.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/levels/LevelScene.h"

namespace {

using leveltest::LevelScene;

constexpr const char* kShopArrow = "ShopCanvas/BottomBar/BoosterArrow";
// Every clone has the same name, so the suffix picks one: #0 is the booster the tutorial lets
// through, #1 serves as an example of the locked ones.
constexpr const char* kSecondBoosterBuy =
    "ShopCanvas/BoosterPanel/Window/ScrollView/Viewport/Content/BoosterButton(Clone)#1/Buy";

class FirstLevelTutorial : public LevelScene {
  protected:
    void SetUp() override {
        LevelScene::SetUp();
        // Cleared after the base SetUp so that nothing set there overrides it. A test that calls
        // Prepare() again has to clear it again before opening a level.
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
    // Tapping the first station's box leaves this preference at 1. Setting it by hand starts a
    // level with that step already behind the player.
    static void StationBought() { eng::PlayerPrefs::SetInt("TutorialIndicatorShown", 1); }
    // Runs a frame on each side of the resume, so play can go on afterwards. Each call during the
    // first level adds one more report to the event list.
    void Pause() {
        engine().Pause();
        Frames(1);
        engine().Resume();
        Frames(1);
    }
    // Joins every progress event so far, in order, into one string: a bar opens each event and a
    // space follows each parameter. One comparison thus checks the number of reports, their order
    // and their values; no report gives an empty string. The values must be strings, since
    // std::get throws on another type.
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

    // The empty result expected below relies on the first level's report not outliving this
    // restart, because ProgressEvent() reads the whole event list.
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

    // 12 + 1 reaches the threshold of 13. No frame runs before the next checks, so they pass only
    // if the step begins inside the coin event itself and not in a later update.
    The<game::CurrencyManager>().AddCoins(game::Money(1));
    EXPECT_TRUE(Shown(kShopArrow));
    EXPECT_FALSE(Shown(leveltest::kLevelButton));

    Tap("ShopCanvas/BottomBar/BtnBooster");
    Seconds(0.5);
    EXPECT_TRUE(Shown("ShopCanvas/BoosterPanel/Window/ImageArrowInBooster"));
    // Enough for every booster: the affordability refresh keeps the locked ones locked.
    The<game::CurrencyManager>().AddCoins(game::Money(1000000));
    // Gives the refresh after the new balance time to run; checked at once, the button could still
    // be locked merely because nothing had looked at the balance yet.
    Frames(2);
    EXPECT_FALSE(Find(kSecondBoosterBuy).GetComponent<eng::Button>()->interactable);

    // Buying the permitted booster is what ends the step: the other boosters unlock, the level
    // button returns and the preference is written.
    Tap("ShopCanvas/BoosterPanel/Window/ScrollView/Viewport/Content/BoosterButton(Clone)#0/Buy");
    Frames(2);
    EXPECT_TRUE(Find(kSecondBoosterBuy).GetComponent<eng::Button>()->interactable);
    EXPECT_TRUE(Shown(leveltest::kLevelButton));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BoosterTutorialShown"), 1);
    EXPECT_FALSE(Saved().ToTheNextLevel);
}

TEST_F(FirstLevelTutorial, ABoosterAlreadyBoughtAtTheStartEndsTheStepAtOnce) {
    StationBought();
    // 50 coins is well over 13, so the balance alone would start the step. Only the booster
    // already in the save makes the difference here.
    game::GameData save = SaladBought("50");
    save.multiplicatorSaveData = leveltest::BoostersBought(1);
    Open("Level_1", save);
    Seconds(0.5);
    EXPECT_FALSE(Shown(kShopArrow));
    EXPECT_TRUE(Shown(leveltest::kLevelButton));
    // Ending the step without a single tap must also leave the settings button usable and still
    // record the tutorial as shown.
    EXPECT_TRUE(Find("SettingsCanvas/SettingsButton").GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BoosterTutorialShown"), 1);
}

TEST_F(FirstLevelTutorial, APauseReportsTheStepsDoneSoFarAndARefusedPurchaseIsNoStep) {
    game::GameData save;
    save.ToTheNextLevel = false;
    save.levelOpened = true;
    save.coins = "5";  // the salad costs 10
    Open("Level_1", save);
    Seconds(0.5);
    Tap("Kitchen/Dish_01/BuySpot");
    Seconds(0.4);
    Tap("PanelsCanvas/BuyPanel_dish_01/BuyButton");
    Seconds(0.4);
    // The refused purchase must leave both the preference and the hint's fader as they were, so
    // the pause that follows still reports no step done.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TutorialIndicatorShown"), 0);
    EXPECT_TRUE(Shown("BuyStationHint/Fader"));
    Pause();

    // 5 + 5 is exactly the price of 10. The panel has to have stayed open through the refusal and
    // the pause, as the next tap goes straight to its button.
    The<game::CurrencyManager>().AddCoins(game::Money(5));
    ASSERT_TRUE(Shown("PanelsCanvas/BuyPanel_dish_01"));
    Tap("PanelsCanvas/BuyPanel_dish_01/BuyButton");
    Seconds(0.4);
    Tap("Kitchen/Dish_01/Stations/Station_0/Box");
    Seconds(0.4);
    EXPECT_FALSE(Shown("BuyStationHint/Fader"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TutorialIndicatorShown"), 1);
    Pause();

    const std::string none =
        "|station_unlocking=false click_on_the_box=false opening_booster_panel=false "
        "buying_booster=false buying_new_level=false ";
    // Events pile up over the test, so the all-false report of the first pause comes first and the
    // second pause adds the one with two steps done.
    EXPECT_EQ(ProgressEvent(), none +
                                   "|station_unlocking=true click_on_the_box=true "
                                   "opening_booster_panel=false buying_booster=false "
                                   "buying_new_level=false ");
    // The save has to agree with the second report: two steps done, three still open.
    const game::ProgressTrackingTutorData& steps = Saved().progressTrackingData;
    EXPECT_TRUE(steps.Step1Completed && steps.Step2Completed);
    EXPECT_FALSE(steps.Step3Completed || steps.Step4Completed || steps.Step5Completed);
}

TEST_F(FirstLevelTutorial, TheFirstTipCoinDrawsAboveItsFaderUntilACoinIsCollected) {
    game::GameData save;
    save.ToTheNextLevel = false;
    save.levelOpened = true;
    save.coins = "10";
    Open("Level_1", save);
    Seconds(0.5);
    auto& drops = The<game::CoinsDropManager>();
    // At 100 percent the first finished order is certain to drop a coin, so the test needs no
    // luck. Once that coin has dropped, the chance is down to 15.
    EXPECT_EQ(drops.dropChancePercent, 100);
    // The salad bought and its first station opened: the first finished order drops the
    // tutorial's coin.
    Tap("Kitchen/Dish_01/BuySpot");
    Seconds(0.4);
    Tap("PanelsCanvas/BuyPanel_dish_01/BuyButton");
    Seconds(0.4);
    Tap("Kitchen/Dish_01/Stations/Station_0/Box");
    Seconds(14);
    eng::GameObject& coin = Find("Income/TipCoinPool/TipCoin(Clone)");
    ASSERT_TRUE(coin.activeInHierarchy());
    // The child order matters: the value label is child 0 and the sprite child 1.
    auto* label = coin.transform().GetChild(0).gameObject().GetComponent<eng::TextRenderer>();
    auto* sprite = coin.transform().GetChild(1).gameObject().GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(label && sprite);
    EXPECT_TRUE(Shown("TipArrow") && Shown("TipFader"));
    const int faderOrder = Find("TipFader").GetComponent<eng::SpriteRenderer>()->sortingOrder;
    EXPECT_EQ(sprite->sortingOrder, 100);
    EXPECT_EQ(label->sortingOrder, 100);
    EXPECT_GT(sprite->sortingOrder, faderOrder);
    // SortingOrderFix stays off while the coin is raised to 100. After the coin is collected it is
    // on again and the orders have fallen back, the sprite's below the fader's and the label's to
    // 51.
    EXPECT_FALSE(coin.GetComponent<game::SortingOrderFix>()->enabled());
    EXPECT_EQ(drops.dropChancePercent, 15);

    Tap("Income/TipCoinPool/TipCoin(Clone)");
    Seconds(0.5);
    EXPECT_FALSE(Shown("TipArrow") || Shown("TipFader"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TipsTutorialCompleted"), 1);
    EXPECT_TRUE(coin.GetComponent<game::SortingOrderFix>()->enabled());
    EXPECT_LT(sprite->sortingOrder, faderOrder);  // back among the other coins
    EXPECT_EQ(label->sortingOrder, 51);
}

TEST_F(FirstLevelTutorial, ATipCoinWithoutItsLabelAndSpriteIsLoggedAndLeftAsItIs) {
    Open("Level_1", SaladBought("0"));
    Seconds(0.5);
    auto& drops = The<game::CoinsDropManager>();
    game::Table& table = The<game::QueueController>().tables.front();
    // This coin has the sorting component but no children, so there is neither a label nor a
    // sprite to raise.
    eng::GameObject& bare = eng::GameObject::Create("BareCoin");
    bare.AddComponent<game::SortingOrderFix>();
    // With the earlier records gone, the error read below can only come from this drop.
    eng::Debug::ClearRecords();
    // Raised by hand, so no order has to be cooked first. The checks follow without a frame, so
    // the handlers must finish their work within the call.
    drops.OnCoinDropped.Raise(&table, &bare);
    EXPECT_NE(LastError().find("the tip coin has no value label"), std::string::npos)
        << LastError();
    // Still pointed at, and only the first coin is: the chance is back to the level's.
    EXPECT_TRUE(Shown("TipArrow") && Shown("TipFader"));
    EXPECT_TRUE(bare.GetComponent<game::SortingOrderFix>()->enabled());
    EXPECT_EQ(drops.dropChancePercent, 15);

    // Clearing the same table ends the step just as collecting a real coin does, even though this
    // coin was never raised.
    drops.OnCoinCleared.Raise(&table);
    Frames(1);
    EXPECT_FALSE(Shown("TipArrow") || Shown("TipFader"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TipsTutorialCompleted"), 1);
    EXPECT_TRUE(bare.GetComponent<game::SortingOrderFix>()->enabled());
}

}  // namespace
