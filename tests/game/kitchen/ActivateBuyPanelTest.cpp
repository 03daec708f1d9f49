// Taps on the dishes' purchase spots: which panel opens or closes, and the presses that open
// nothing (drags, presses over the interface, a closed panel gate, broken records).
#include <gtest/gtest.h>

#include "PanelTestScene.h"

namespace kitchentest {
namespace {

using eng::Debug;
using eng::Vec2;

TEST_F(SpotTaps, APressThatMovedMoreThanFivePixelsOpensNothing) {
    const struct {
        Vec2 move;
        bool opens;
    } cases[] = {
        {{0, 0}, true}, {{3, 4}, true}, {{0, 5}, true}, {{0, 6}, false}, {{-5, -5}, false}};
    const Vec2 at = ScreenOf(BuySpotAt(0));
    for (const auto& c : cases) {
        Press(at);
        MoveTo(at + c.move);
        Release(at + c.move);
        Settle();
        EXPECT_EQ(BuyPanelOpen(0), c.opens) << c.move.x << "," << c.move.y;
        CloseAll();
    }
    // A mouse drag counts on the purchase spot too.
    input().FeedMouseButton(true, at);
    Step();
    input().FeedMouseMove(at + Vec2{0, 8});
    Step();
    input().FeedMouseButton(false, at + Vec2{0, 8});
    Step();
    Settle();
    EXPECT_FALSE(BuyPanelOpen(0));
}

TEST_F(SpotTaps, TapsOverTheInterfaceOrWithTheGateClosedOpenNothing) {
    const Vec2 at = ScreenOf(BuySpotAt(0));
    // A button of the interface lying over the spot.
    eng::GameObject& cover = Ui("Cover", &canvas_->gameObject());
    auto* rect = dynamic_cast<eng::RectTransform*>(&cover.transform());
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition(at);
    cover.AddComponent<eng::Image>();
    Step();
    TapWorld(BuySpotAt(0));
    Settle();
    EXPECT_FALSE(BuyPanelOpen(0));
    cover.SetActive(false);

    game::DisavleColliderBackround::CanOpenPanels = false;
    TapWorld(BuySpotAt(0));
    Settle();
    EXPECT_FALSE(BuyPanelOpen(0));
    game::DisavleColliderBackround::CanOpenPanels = true;
    TapWorld(BuySpotAt(0));
    Settle();
    EXPECT_TRUE(BuyPanelOpen(0));

    // A spot whose record or dish is missing logs the error and opens nothing.
    auto* spot = menu().Dishes()[1].buyStation->GetComponent<game::ActivateBuyPanel>();
    spot->panelTag = "dish_09";
    TapWorld(BuySpotAt(1));
    Settle();
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error, "Панель покупки для dish_09 не найдена."));
    EXPECT_FALSE(BuyPanelOpen(1));
    EXPECT_TRUE(BuyPanelOpen(0));  // and closes nothing either
    purchaseUI_->stationPurchasePanels[1].stationName = "dish_09";
    TapWorld(BuySpotAt(1));
    Settle();
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error, "Блюдо с именем dish_09 не найдено в меню."));
    EXPECT_FALSE(BuyPanelOpen(1));
}

TEST_F(SpotTaps, OpeningOnePanelClosesEveryOther) {
    auto& tapFeedback =
        *menu().Dishes()[1].buyStation->GetComponent<game::ActivateBuyPanel>()->tapAnimation;
    TapWorld(BuySpotAt(0));
    Settle();
    TapWorld(BuySpotAt(1));
    Settle();
    EXPECT_FALSE(BuyPanelOpen(0));
    EXPECT_TRUE(BuyPanelOpen(1));
    TapWorld(BuySpotAt(1));  // the open panel's own spot closes it
    Settle();
    EXPECT_FALSE(BuyPanelOpen(1));
    EXPECT_EQ(tapFeedback.playCount(), 2);  // played on the closing tap too

    // Once dish_01 is bought its upgrade spot shows; its panel and a purchase panel exclude each
    // other both ways.
    purchaseUI_->OnPurchaseButtonClicked("dish_01");
    Settle();
    TapWorld(UpgradeSpotAt(0));
    Settle();
    EXPECT_TRUE(UpgradePanelOpen(0));
    TapWorld(BuySpotAt(1));
    Settle();
    EXPECT_TRUE(BuyPanelOpen(1));
    EXPECT_FALSE(UpgradePanelOpen(0));
    TapWorld(UpgradeSpotAt(0));
    Settle();
    EXPECT_TRUE(UpgradePanelOpen(0));
    EXPECT_FALSE(BuyPanelOpen(1));
}

}  // namespace
}  // namespace kitchentest
