// A short tap on the floor closes the panels; long presses, taps on the interface's own windows
// and taps on tip coins do not.
#include <gtest/gtest.h>

#include "PanelTestScene.h"

namespace kitchentest {
namespace {

using eng::Debug;
using eng::Vec2;

class BackgroundTap : public PanelScene {
  protected:
    void SetUp() override {
        PanelScene::SetUp();
        BuildRestaurant({{"dish_01"}, {"dish_02"}}, "0");
    }
    void OpenFirstPanel() {
        TapWorld(BuySpotAt(0));
        Settle();
        ASSERT_TRUE(BuyPanelOpen(0));
    }
    // A press on the floor held for `frames` frames of a quarter second.
    void HoldOnFloor(int frames) {
        const Vec2 at = ScreenOf({0, -4, 0});
        input().FeedTouch(0, eng::TouchPhase::Began, at);
        runner().StepFrame(0.25f);
        for (int i = 1; i < frames; ++i) runner().StepFrame(0.25f);
        input().FeedTouch(0, eng::TouchPhase::Ended, at);
        runner().StepFrame(0.25f);
        Settle();
    }
};

TEST_F(BackgroundTap, ClosesOnlyAfterAShortEnoughPress) {
    background_->ClickDurationThreshold = 0.5f;
    const struct {
        int frames;  // the release comes this many quarter seconds after the press
        bool closes;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        OpenFirstPanel();
        HoldOnFloor(c.frames);
        EXPECT_EQ(BuyPanelOpen(0), !c.closes) << c.frames;
        purchaseUI_->CloseAllBuyedPanels();
        Settle();
    }
    // The panel gate does not stop the background tap.
    OpenFirstPanel();
    game::DisavleColliderBackround::CanOpenPanels = false;
    TapWorld({0, -4, 0});
    Settle();
    EXPECT_FALSE(BuyPanelOpen(0));
}

TEST_F(BackgroundTap, InterfaceWindowsAndTipCoinsKeepThePanelsOpen) {
    const Vec2 floorPoint = ScreenOf({0, -4, 0});
    eng::GameObject& hud = Ui("HudBar", &canvas_->gameObject());
    auto* rect = dynamic_cast<eng::RectTransform*>(&hud.transform());
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition(floorPoint);
    hud.AddComponent<eng::Image>();

    const struct {
        const char* tag;
        bool closes;
    } cases[] = {{"MainUI", false}, {"Untagged", true}};
    for (const auto& c : cases) {
        hud.tag = c.tag;
        OpenFirstPanel();
        TapWorld({0, -4, 0});
        Settle();
        EXPECT_EQ(BuyPanelOpen(0), !c.closes) << c.tag;
        purchaseUI_->CloseAllBuyedPanels();
        Settle();
    }
    hud.SetActive(false);

    eng::GameObject& tip = eng::GameObject::Create("TipCoin");
    tip.tag = "TipObject";
    tip.transform().localPosition = {2, -6, 0};
    tip.AddComponent<eng::SpriteRenderer>().sortingOrder = 50;
    tip.AddComponent<eng::BoxCollider2D>();
    OpenFirstPanel();
    TapWorld({2, -6, 0});
    Settle();
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Клик по чаевым"));
    EXPECT_TRUE(BuyPanelOpen(0));
}

}  // namespace
}  // namespace kitchentest
