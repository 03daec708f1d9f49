// Taps on a bought dish's upgrade spot: only a moving first finger makes a press a drag there.
#include <gtest/gtest.h>

#include "PanelTestScene.h"

namespace kitchentest {
namespace {

using eng::Vec2;

TEST_F(SpotTaps, OnTheUpgradeSpotOnlyAMovingFingerIsADrag) {
    purchaseUI_->OnPurchaseButtonClicked("dish_01");
    Settle();
    const Vec2 at = ScreenOf(UpgradeSpotAt(0));
    Press(at);
    MoveTo(at + Vec2{0, 6});
    Release(at + Vec2{0, 6});
    Settle();
    EXPECT_FALSE(UpgradePanelOpen(0));

    input().FeedMouseButton(true, at);
    Step();
    input().FeedMouseMove(at + Vec2{0, 30});
    Step();
    input().FeedMouseButton(false, at + Vec2{0, 30});
    Step();
    Settle();
    EXPECT_TRUE(UpgradePanelOpen(0));
}

}  // namespace
}  // namespace kitchentest
