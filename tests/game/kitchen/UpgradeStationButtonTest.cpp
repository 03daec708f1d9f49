// The upgrade button under a scripted finger: a tap upgrades once at its release, a hold repeats
// slowly and then once per frame, and letting go stops it at once.
#include <gtest/gtest.h>

#include <vector>

#include "PanelTestScene.h"

namespace kitchentest {
namespace {

class HoldToRepeat : public PanelScene {
  protected:
    void SetUp() override {
        PanelScene::SetUp();
        BuildRestaurant({{"dish_01", 10, 3, {10, 20}, {100, 200, 300}}}, "0", 400);
        game::Dish& d = dish(0);
        d.SetIsAvailable(true);
        d.buyStation->SetActive(false);
        d.stationManager->SetActive(true);
        wallet_->AddCoins(game::Money("1000000000000000000000000000"));
        cookingUI_->ActivatePanel("dish_01");
        StepSeconds(0.5);  // the panel is open and the cooldown since the start has passed
    }
    int Level() { return dish(0).currentLevel; }
    // Frames (after the press frame) in which the level rose, for a finger held `frames` frames.
    std::vector<int> HoldFor(int frames) {
        std::vector<int> steps;
        const eng::Vec2 at = UpgradeButtonCentre(0);
        input().FeedTouch(0, eng::TouchPhase::Began, at);
        Step();
        int level = Level();
        for (int f = 1; f <= frames; ++f) {
            Step();
            if (Level() != level) steps.push_back(f);
            level = Level();
        }
        input().FeedTouch(0, eng::TouchPhase::Ended, at);
        Step();
        if (Level() != level) steps.push_back(frames + 1);
        return steps;
    }
};

TEST_F(HoldToRepeat, AHoldStepsSlowlyThenEveryFrame) {
    // At 60 frames a second: 0.2, 0.35, 0.5, 0.65, 0.8 and 0.95 s, then once per frame. The
    // release after a hold adds no step of its own, and the repeat stops with it.
    const std::vector<int> expected{12, 21, 30, 39, 48, 57, 58, 59, 60};
    EXPECT_EQ(HoldFor(60), expected);
    const int after = Level();
    Step(30);
    EXPECT_EQ(Level(), after);
    EXPECT_EQ(Level(), 1 + static_cast<int>(expected.size()));
}

TEST_F(HoldToRepeat, ATapUpgradesOnceAtItsRelease) {
    EXPECT_EQ(HoldFor(6), std::vector<int>{7});
    // Two quick taps whose releases are 0.05 s apart: the second falls within the cooldown.
    StepSeconds(0.5);
    const int before = Level();
    HoldFor(1);
    HoldFor(1);
    EXPECT_EQ(Level(), before + 1);
    // The cooldown spans presses: a tap right after a hold's last step waits for it too.
    StepSeconds(0.5);
    HoldFor(13);  // one hold step, at 0.2 s
    const int held = Level();
    HoldFor(1);
    EXPECT_EQ(Level(), held);
}

TEST_F(HoldToRepeat, ASwitchedOffButtonDoesNotRepeat) {
    ButtonOf(0).SetInteractebleBut(false);
    EXPECT_TRUE(HoldFor(30).empty());
    ButtonOf(0).SetInteractebleBut(true);
    ButtonOf(0).IsMaxLevel = true;
    EXPECT_TRUE(HoldFor(30).empty());
    ButtonOf(0).IsMaxLevel = false;
    // Too few coins: each refused step charges nothing and says why.
    wallet_->SubtractCoins(wallet_->GetCurrentCoins());
    eng::Debug::ClearRecords();
    EXPECT_TRUE(HoldFor(20).empty());
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Info, "Недостаточно денег для улучшения"));
    EXPECT_EQ(wallet_->GetCurrentCoins(), 0);
}

}  // namespace
}  // namespace kitchentest
