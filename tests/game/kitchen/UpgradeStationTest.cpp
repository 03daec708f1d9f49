// Dish upgrades: the charge and the panel, the stars with their diamonds, the station box of an
// unlock level, the maximum level with its analytics event, and the upgrades that are refused.
#include <gtest/gtest.h>

#include "PanelTestScene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Vibrator.h"

namespace kitchentest {
namespace {

using eng::Debug;

class DishUpgrade : public PanelScene {
  protected:
    // dish_01 bought and at `level`, its panel open.
    game::Dish& Ready(int level, const std::string& coins, int maxLevel = 30,
                      std::vector<int> stars = {10, 20, 30}, int icons = 2) {
        BuildRestaurant({{"dish_01", 10, 3, {10, 20}, stars}}, coins, maxLevel, icons);
        game::Dish& d = dish(0);
        d.currentLevel = level;
        d.RecalcDish(d.nameDish);
        d.SetIsAvailable(true);
        d.cookingStations[0].SetIsPurchased(true);
        d.buyStation->SetActive(false);
        d.stationManager->SetActive(true);
        cookingUI_->ActivatePanel("dish_01");
        StepSeconds(0.3);
        return d;
    }
};

TEST_F(DishUpgrade, AStarLevelCreditsDiamondsAtOnceAndTheCounterFollowsTheIcon) {
    game::Dish& d = Ready(9, "1000000");
    const game::Money cost = d.currentUpgradeCost.Value();
    ASSERT_EQ(diamondLabel_->text, "0");

    ButtonOf(0).UpgradeStationLogic();

    EXPECT_EQ(d.currentLevel, 10);
    EXPECT_EQ(d.currentStars, 1);
    EXPECT_EQ(wallet_->GetCurrentCoins(), game::Money(1000000) - cost);
    EXPECT_EQ(PanelOf(0).levelText->text, "10");
    EXPECT_EQ(PanelOf(0).upgradeCostText->text,
              game::CurrencyConverter::ConvertCurrency(d.currentUpgradeCost.Value()));
    // Level 10 is also an unlock level: the second station shows its box in the same upgrade.
    EXPECT_EQ(LookOf(d.cookingStations[1]), Look::Box);
    // The star's diamonds are saved before the icon lands; the label waits for it.
    EXPECT_EQ(Saved().diamonds, 5);
    EXPECT_EQ(Saved().dishSaveData[0].CurrentLevel, 10);
    EXPECT_EQ(diamondLabel_->text, "0");
    EXPECT_EQ(Debug::Contains("Недостаточно"), false);
    auto* bubble = ButtonOf(0).BonusBubble.get();
    EXPECT_EQ(bubble->firedCount("SHOW"), 1);
    EXPECT_FALSE(upgrade_->starIncreased);
    EXPECT_EQ(eng::Vibrator::requests().size(), 1u);

    StepSeconds(kFlight + 0.1);
    EXPECT_EQ(diamondLabel_->text, "5");
    EXPECT_EQ(counterPulse_->playCount(), 1);
    EXPECT_EQ(animator_->FreeIcon(), animator_->diamondIcons[0].get());

    // Without diamonds a star still counts and shows its bubble.
    upgrade_->canEarnDiamonds = false;
    d.currentLevel = 19;
    wallet_->AddCoins(d.currentUpgradeCost.Value());
    ButtonOf(0).UpgradeStationLogic();
    EXPECT_EQ(d.currentStars, 2);
    EXPECT_EQ(bubble->firedCount("SHOW"), 2);
    EXPECT_EQ(Saved().diamonds, 5);
    EXPECT_EQ(eng::Vibrator::requests().size(), 1u);
}

TEST_F(DishUpgrade, StarsEarnedFasterThanIconsFlyAreStillCredited) {
    // Three stars in three upgrades within one frame, with two icons.
    game::Dish& d = Ready(1, "1000000", 30, {2, 3, 4});
    for (int i = 0; i < 3; ++i) upgrade_->OnUpgradeButtonClicked("dish_01");
    EXPECT_EQ(d.currentStars, 3);
    EXPECT_EQ(Saved().diamonds, 15);
    EXPECT_EQ(diamondLabel_->text, "15");  // no icon was free for the third: shown at once
    EXPECT_EQ(animator_->FreeIcon(), nullptr);
    StepSeconds(kFlight + 0.1);
    EXPECT_EQ(diamondLabel_->text, "15");
    EXPECT_NE(animator_->FreeIcon(), nullptr);
}

TEST_F(DishUpgrade, TheMaximumLevelIsReportedOnceAndEndsTheUpgrades) {
    // The last upgrade reaches a star level and the maximum level at once.
    game::Dish& d = Ready(29, "1000000", 30, {10, 20, 30});
    d.currentStars = 2;
    analytics_->menuManager->currentLevelFolder = "level_1";
    ButtonOf(0).UpgradeStationLogic();
    EXPECT_TRUE(d.MaxLevelReached());
    EXPECT_EQ(eng::Vibrator::requests().size(), 2u);
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "последний уровень"));
    ASSERT_EQ(eng::Analytics::Events().size(), 1u);
    const eng::AnalyticsEvent& e = eng::Analytics::Events()[0];
    EXPECT_EQ(e.name, "level_1_dish_01_max_level_station");
    ASSERT_EQ(e.parameters.size(), 1u);
    EXPECT_EQ(e.parameters[0].name, "time");
    EXPECT_EQ(std::get<std::string>(e.parameters[0].value), eng::Clock::Now().ToString());
    EXPECT_EQ(PanelOf(0).upgradeCostText->text, "MAX");

    const game::Money before = wallet_->GetCurrentCoins();
    Debug::ClearRecords();
    upgrade_->OnUpgradeButtonClicked("dish_01");
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Блюдо уже улучшено до максимального уровня"));
    EXPECT_EQ(d.currentLevel, 30);
    EXPECT_EQ(wallet_->GetCurrentCoins(), before);
    EXPECT_EQ(eng::Analytics::Events().size(), 1u);
}

TEST_F(DishUpgrade, TooFewCoinsChangeNothingAndTheExactCostLeavesZero) {
    game::Dish& d = Ready(3, "0");
    const game::Money cost = d.currentUpgradeCost.Value();
    wallet_->AddCoins(cost - 1);
    upgrade_->OnUpgradeButtonClicked("dish_01");
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Недостаточно денег для улучшения"));
    EXPECT_EQ(d.currentLevel, 3);
    EXPECT_EQ(wallet_->GetCurrentCoins(), cost - 1);

    wallet_->AddCoins(game::Money(1));
    upgrade_->OnUpgradeButtonClicked("dish_01");
    EXPECT_EQ(d.currentLevel, 4);
    EXPECT_EQ(wallet_->GetCurrentCoins(), 0);
    EXPECT_EQ(Saved().coins, "0");

    upgrade_->OnUpgradeButtonClicked("dish_77");  // no such dish: nothing at all
    EXPECT_EQ(d.currentLevel, 4);
}

}  // namespace
}  // namespace kitchentest
