// The recommendation button: the cheapest affordable booster not yet bought, kept as it is
// while the shop is open or the feature is off, and moved on by a purchase through it.
#include <gtest/gtest.h>

#include <vector>

#include "ShopScene.h"

namespace incometest {
namespace {

class BoosterRecommendation : public ShopScene {
  protected:
    void SetUp() override {
        ShopScene::SetUp();
        boosters = {{BoosterType::NewTable, "50"},
                    {BoosterType::NewTable, "30"},
                    {BoosterType::NewTable, "30"}};
    }
};

TEST_F(BoosterRecommendation, OffersTheCheapestAffordableAndTheEarlierOfEqualPrices) {
    Open("40");
    ASSERT_TRUE(RecommendationShown());
    EXPECT_EQ(RecommendedCost(), "30");
    EXPECT_EQ(RecommendedPicture(), entry(1).boosterSprite);
    EXPECT_EQ(recommend_->descriptionTextLocalizer->text(), "en booster 1");
    EXPECT_EQ(recommend_->effectTextLocalizer->text(), "en effect 1");

    wallet_->SubtractCoins(game::Money(20));
    EXPECT_FALSE(RecommendationShown());
    wallet_->AddCoins(game::Money(10));  // exactly the price
    EXPECT_TRUE(RecommendationShown());
}

TEST_F(BoosterRecommendation, APurchaseThroughItMovesItOn) {
    boosters = {{BoosterType::NewTable, "20"},
                {BoosterType::NewTable, "10"},
                {BoosterType::NewTable, "1000"}};
    Open("35");
    ASSERT_EQ(RecommendedCost(), "10");
    // Each tap buys the booster on show, and the charge inside the press already rebinds it.
    TapRecommendation();
    EXPECT_EQ(Balance(), "25");
    EXPECT_EQ(RecommendedCost(), "20");
    TapRecommendation();
    EXPECT_EQ(Balance(), "5");
    EXPECT_FALSE(RecommendationShown());
    EXPECT_EQ(Saved().multiplicatorSaveData.usedBoosterIDs, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(OpenTables(), 2);
    EXPECT_FALSE(click_->isPlaying());  // this button has no click sound
}

TEST_F(BoosterRecommendation, PricesFromTenToTheEighteenAreNeverOffered) {
    boosters = {{BoosterType::NewTable, "1000000000000000000"}};
    Open("1000000000000000000");
    EXPECT_FALSE(RecommendationShown());
    EXPECT_TRUE(recommend_->AnyBoostersAvailable());
    EXPECT_TRUE(BadgeShown());
}

TEST_F(BoosterRecommendation, SwitchedOffItNeitherShowsNorHides) {
    recommendationOn = false;
    Open("40");
    EXPECT_FALSE(RecommendationShown());
    wallet_->AddCoins(game::Money(100));
    EXPECT_FALSE(RecommendationShown());
    recommend_->buttonMain->SetActive(true);
    wallet_->SubtractCoins(game::Money(140));
    EXPECT_TRUE(RecommendationShown());
    // The booster step of the tutorial switches it on; the next coin change recommends.
    recommend_->SetISisActiveRecomendBoosters(true);
    wallet_->AddCoins(game::Money(30));
    EXPECT_EQ(RecommendedCost(), "30");
}

TEST_F(BoosterRecommendation, TheOpenShopHidesItUntilItCloses) {
    Open("40");
    OpenShop();
    EXPECT_FALSE(RecommendationShown());
    wallet_->AddCoins(game::Money(100));
    EXPECT_FALSE(RecommendationShown());
    CloseShop();
    EXPECT_TRUE(RecommendationShown());
    EXPECT_EQ(RecommendedCost(), "30");

    // Closing with nothing affordable leaves it hidden.
    OpenShop();
    wallet_->SubtractCoins(game::Money(140));
    CloseShop();
    EXPECT_FALSE(RecommendationShown());
}

TEST_F(BoosterRecommendation, ItFollowsThePanelHoweverThePanelOpensOrCloses) {
    Open("40");
    // The open control pressed twice: the shop is open, and so the button stays away.
    OpenShop();
    recommend_->EnabledPanelMultuplication();
    EXPECT_FALSE(RecommendationShown());
    // The panel closes some other way (a tutorial, a tap beside it): the button comes back.
    shopPanel_->SetActive(false);
    Step();
    EXPECT_TRUE(RecommendationShown());
    // The close control while the panel still plays its closing half: it waits for the end.
    shopPanel_->SetActive(true);
    Step();
    EXPECT_FALSE(RecommendationShown());
    recommend_->EnabledPanelMultuplication();
    EXPECT_FALSE(RecommendationShown());
    shopPanel_->SetActive(false);
    Step();
    EXPECT_TRUE(RecommendationShown());
}

TEST_F(BoosterRecommendation, WithoutItsPanelTheTwoControlsToggle) {
    Open("40");
    recommend_->boosterPanel = nullptr;
    recommend_->EnabledPanelMultuplication();  // opens
    EXPECT_FALSE(RecommendationShown());
    EXPECT_TRUE(recommend_->isActiveMultiplicatorPanel);
    wallet_->AddCoins(game::Money(1));
    EXPECT_FALSE(RecommendationShown());
    recommend_->EnabledPanelMultuplication();  // closes
    EXPECT_TRUE(RecommendationShown());
}

}  // namespace
}  // namespace incometest
