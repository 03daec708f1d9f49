// The affordability indicators: every booster, purchase and upgrade button, and every badge,
// follows the balance at each change; the maximum level keeps its button on; a locked booster
// stays locked; and a held upgrade stops where the money does.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/income/ShopScene.h"

namespace kitchentest {
namespace {

using incometest::Booster;
using incometest::BoosterType;

// Scene helpers for reading the indicators. Looks are compared by sprite pointer, so a button
// counts as affordable only when it shows the very sprite held in enoughMoneySprite. Tests fill
// `boosters` and prepare the save before Open, then change the wallet and read the result.
class AffordabilityIndicators : public incometest::ShopScene {
  protected:
    const eng::Sprite* LookOf(const eng::Button& b) const {
        return b.gameObject().GetComponent<eng::Image>()->sprite;
    }
    const eng::Sprite* enough() const { return indicators_->enoughMoneySprite; }
    const eng::Sprite* notEnough() const { return indicators_->notEnoughMoneySprite; }
    eng::Button& BoosterBuy(size_t i) { return *entry(i).buttonUI->buttonBuy; }
    eng::Button& PurchaseBuy(size_t i) { return *purchaseUI_->stationPurchasePanels[i].butBuy; }
    bool PurchaseBadge(size_t i) {
        return purchaseUI_->stationPurchasePanels[i].notificationObjectPurchase->activeSelf();
    }
    eng::GameObject& UpgradeBadge(size_t i) { return *PanelOf(i).notificationObject; }
    // A level under way with dish_01 bought at `level`.
    void SaveDishBought(int level) {
        // Starts from the current save so that fields other than the dish records keep their
        // values.
        game::GameData data = Saved();
        data.dishSaveData = {Record("dish_01", {true, false, false}, level),
                             Record("dish_02", {false, false, false})};
        data.dishSaveData[0].IsAvalibleDish = true;
        LoadSave(data);
    }
};

// The comparison includes equality: 10 coins buy a price of 10, and after one coin is taken the
// remaining 9 do not. Look, usability and badge must switch together.
TEST_F(AffordabilityIndicators, AnExactBalanceAffordsAndOneCoinLessDoesNot) {
    boosters = {{BoosterType::NewTable, "10"}};
    Open("10");  // dish_01 costs 10 to buy, dish_02 1500

    EXPECT_EQ(LookOf(BoosterBuy(0)), enough());
    EXPECT_TRUE(BoosterBuy(0).interactable);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(LookOf(PurchaseBuy(0)), enough());
    EXPECT_TRUE(PurchaseBuy(0).interactable);
    EXPECT_TRUE(PurchaseBadge(0));
    EXPECT_EQ(LookOf(PurchaseBuy(1)), notEnough());
    EXPECT_FALSE(PurchaseBuy(1).interactable);
    EXPECT_FALSE(PurchaseBadge(1));

    wallet_->SubtractCoins(game::Money(1));  // all of it in the same run
    EXPECT_EQ(LookOf(BoosterBuy(0)), notEnough());
    EXPECT_FALSE(BoosterBuy(0).interactable);
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(LookOf(PurchaseBuy(0)), notEnough());
    EXPECT_FALSE(PurchaseBuy(0).interactable);
    EXPECT_FALSE(PurchaseBadge(0));
}

TEST_F(AffordabilityIndicators, AtTheMaximumLevelTheUpgradeButtonStaysOnAndItsBadgeGoes) {
    SaveDishBought(30);
    Open("0");
    game::UpgradeStationButton& button = ButtonOf(0);
    // With a balance of 0 the button still has the affordable look, so at the maximum level the
    // money is not what decides it.
    EXPECT_EQ(LookOf(*PanelOf(0).butBuy), enough());
    EXPECT_TRUE(PanelOf(0).butBuy->enabled());
    EXPECT_TRUE(button.IsMaxLevel);
    // Switched on by hand so that the balance change has something to hide. Without this the check
    // would also pass if the refresh never touched the badge.
    UpgradeBadge(0).SetActive(true);
    wallet_->AddCoins(game::Money("1000000000000"));
    EXPECT_FALSE(UpgradeBadge(0).activeSelf());
    EXPECT_TRUE(button.IsMaxLevel);
}

TEST_F(AffordabilityIndicators, ADishNotBoughtKeepsItsUpgradeBadgeButNotItsButtonLook) {
    Open("0");
    // The badge is forced on while one coin cannot pay for the upgrade. It staying on shows that
    // the refresh passes over the badge of a dish not bought, while the button's look and enabled
    // state still follow the money.
    UpgradeBadge(1).SetActive(true);
    wallet_->AddCoins(game::Money(1));
    EXPECT_TRUE(UpgradeBadge(1).activeSelf());
    EXPECT_EQ(LookOf(*PanelOf(1).butBuy), notEnough());
    EXPECT_FALSE(PanelOf(1).butBuy->enabled());
    EXPECT_FALSE(ButtonOf(1).IsMaxLevel);
    wallet_->AddCoins(game::Money("1000000000"));
    EXPECT_EQ(LookOf(*PanelOf(1).butBuy), enough());
    EXPECT_TRUE(PanelOf(1).butBuy->enabled());
}

TEST_F(AffordabilityIndicators, BadgesFollowTheBalanceAlsoAfterTheDishIsBought) {
    Open("2000");
    purchaseUI_->OnPurchaseButtonClicked("dish_01");
    ASSERT_EQ(Balance(), "1990");
    EXPECT_TRUE(PurchaseBadge(0));  // the purchase badge does not look at the dish
    // The cost is read from the dish, not written as a number, so the check holds if the formula
    // changes. A balance equal to the cost counts as enough.
    const game::Money upgrade = dish(0).currentUpgradeCost.Value();
    EXPECT_EQ(UpgradeBadge(0).activeSelf(), upgrade <= 1990);
    wallet_->SubtractCoins(game::Money(1990));
    EXPECT_FALSE(PurchaseBadge(0));
    EXPECT_FALSE(UpgradeBadge(0).activeSelf());
}

TEST_F(AffordabilityIndicators, WithEveryBoosterBoughtTheBadgeHides) {
    boosters = {{BoosterType::NewTable, "10"}};
    // The only booster is already bought, so nothing is left for the badge to announce although
    // 100 coins would cover its price of 10.
    SaveBought({0});
    Open("100");
    EXPECT_FALSE(BadgeShown());
    // The badge is already hidden after Open; forcing it on proves that the next balance change
    // hides it again.
    badge_->SetActive(true);
    wallet_->AddCoins(game::Money(1));
    EXPECT_FALSE(BadgeShown());
}

TEST_F(AffordabilityIndicators, AnEmptyBoosterListHidesTheBadge) {
    // `boosters` is left unset here, so the refresh has no entry to look at and must still switch
    // the badge off.
    Open("100");
    badge_->SetActive(true);
    wallet_->AddCoins(game::Money(1));
    EXPECT_FALSE(BadgeShown());
}

TEST_F(AffordabilityIndicators, ALockedBoosterStaysUnusableThroughCoinChanges) {
    // Two boosters at the same price: the first stays unlocked as a control, so a difference
    // between them can come only from the lock.
    boosters = {{BoosterType::NewTable, "10"}, {BoosterType::NewTable, "10"}};
    Open("100");
    indicators_->SetBoosterLocked(1, true);
    EXPECT_FALSE(BoosterBuy(1).interactable);
    wallet_->AddCoins(game::Money(5));
    EXPECT_TRUE(BoosterBuy(0).interactable);
    EXPECT_FALSE(BoosterBuy(1).interactable);
    // The lock governs whether the button can be pressed, not its look, which still says that the
    // money is enough.
    EXPECT_EQ(LookOf(BoosterBuy(1)), enough());
    indicators_->SetBoosterLocked(1, false);
    // Unlocking takes effect at once, without waiting for another balance change.
    EXPECT_TRUE(BoosterBuy(1).interactable);
}

TEST_F(AffordabilityIndicators, AHeldUpgradeStopsWhereTheMoneyDoes) {
    SaveDishBought(1);
    // The cost of the next three levels, and one coin short of the fourth.
    game::Dish probe;
    // A separate dish supplies the prices, so the one in the scene is not touched. Each price
    // belongs to the level being left: the cost at level 1 pays for reaching level 2.
    probe.nameDish = "dish_01";
    game::Money three = 0;
    for (int level = 1; level <= 3; ++level) {
        probe.currentLevel = level;
        probe.RecalcDish("dish_01");
        three += probe.currentUpgradeCost.Value();
    }
    probe.currentLevel = 4;
    probe.RecalcDish("dish_01");
    const game::Money fourth = probe.currentUpgradeCost.Value();
    // Three upgrades lead from level 1 to 4 and leave the fourth price less one coin, the largest
    // balance that must still refuse the next step.
    const game::Money start = three + fourth - 1;
    Open(start.str());
    cookingUI_->ActivatePanel("dish_01");
    // Lets the panel open before the centre of its button is read for the touch.
    StepSeconds(0.5);

    const eng::Vec2 at = UpgradeButtonCentre(0);
    input().FeedTouch(0, eng::TouchPhase::Began, at);
    Step(60);  // 1 s held: six slow steps and then one a frame would be far more than three
    EXPECT_EQ(dish(0).currentLevel, 4);
    EXPECT_EQ(wallet_->GetCurrentCoins(), fourth - 1);
    EXPECT_FALSE(PanelOf(0).butBuy->enabled());
    EXPECT_EQ(LookOf(*PanelOf(0).butBuy), notEnough());
    // Holding on for another half second must not buy anything either. The level is checked again
    // after the release, so the lifting finger cannot add an upgrade unnoticed.
    Step(30);
    input().FeedTouch(0, eng::TouchPhase::Ended, at);
    Step();
    EXPECT_EQ(dish(0).currentLevel, 4);
    // The save must hold the level reached by holding, not only the dish in memory.
    EXPECT_EQ(Saved().dishSaveData.at(0).CurrentLevel, 4);
}

}  // namespace
}  // namespace kitchentest
