// The big-reward offer: its amount from the dishes that can be cooked, the cycle that shows the
// offer button 10 s after the start and every 45 s while there is an offer, and the video that
// pays it.
#include <gtest/gtest.h>

#include "AdsScene.h"
#include "engine/anim/FeedbackSequence.h"

namespace adstest {
namespace {

using eng::FeedbackSequence;

class BigRewardOffer : public AdsScene {
  protected:
    bool ButtonShown() { return Shown("OfferCanvas/Offer"); }
    std::string Amount() { return TextOf("OfferCanvas/Offer/Amount"); }
    FeedbackSequence& ButtonLook() { return Get<FeedbackSequence>("OfferCanvas/Offer"); }
};

TEST_F(BigRewardOffer, TheOfferPaysThreeMinutesOfEachDishInWholeSeconds) {
    struct Case {
        const char* what;
        std::vector<DishSetup> dishes;
        const char* offer;
    };
    // Expected: (reward / whole seconds) * 180 per dish, the remainder dropped first.
    const Case cases[] = {
        {"25 in 2.5 s", {{"25", 2.5f}}, "2160"},
        {"7 in 3 s", {{"7", 3.0f}}, "360"},
        {"the remainder goes before the product", {{"25", 2.0f}}, "2160"},
        {"a reward below its seconds", {{"1", 2.0f}}, "0"},
        {"two dishes", {{"25", 2.5f}, {"7", 3.0f}}, "2520"},
        {"its station still closed", {{"25", 2.5f, true, 0, 1}}, "0"},
        {"off the menu", {{"25", 2.5f, false}}, "0"},
        {"cooked in under a second", {{"25", 0.5f}, {"7", 3.0f}}, "360"},
    };
    for (const Case& c : cases) {
        Restart();
        Prepare();
        Load(c.dishes);
        Step();
        offer().CalculateAdReward();
        EXPECT_EQ(offer().adViewEarnings.str(), c.offer) << c.what;
        EXPECT_TRUE(eng::Debug::Contains(std::string("adViewEarnings ") + c.offer)) << c.what;
    }
}

TEST_F(BigRewardOffer, TheButtonComesAtTenSecondsClosesTwentyLaterAndComesBack) {
    Open({{"25", 2.5f}});
    runner().StepSeconds(9.9);
    EXPECT_FALSE(ButtonShown());
    runner().StepSeconds(0.2);
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(Amount(), "2.16a");
    EXPECT_EQ(ButtonLook().playCount(), 1);
    EXPECT_TRUE(eng::Debug::Contains("есть заработок"));
    runner().StepSeconds(20);
    EXPECT_EQ(ButtonLook().resumeCount(), 1);
    EXPECT_TRUE(ButtonShown());  // closed by its look, still there to tap
    runner().StepSeconds(25);
    EXPECT_EQ(ButtonLook().playCount(), 2);  // the next pass, 45 s after the first

    // A pass that finds no offer hides the button.
    menu().dishes[0].isAvailable = false;
    runner().StepSeconds(45);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(offer().adViewEarnings, 0);
}

TEST_F(BigRewardOffer, WatchingTheVideoPaysTheOfferAndHidesTheButton) {
    UseFill("loads:0");
    Open({{"25", 2.5f}});
    runner().StepSeconds(10.2);
    ASSERT_TRUE(Tap("OfferCanvas/Offer"));
    ASSERT_TRUE(VideoShown());
    WatchToTheEnd();
    EXPECT_EQ(Balance(), "2170");
    EXPECT_EQ(Splash(), "2.16a");
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(offer().adViewEarnings, 2160);  // the offer is kept until the next pass
}

TEST_F(BigRewardOffer, AVideoClosedEarlyLeavesTheOfferAsItWas) {
    UseFill("loads:0");
    Open({{"25", 2.5f}});
    runner().StepSeconds(10.2);
    ASSERT_TRUE(Tap("OfferCanvas/Offer"));
    CloseTheVideo();
    EXPECT_EQ(Balance(), "10");
    EXPECT_TRUE(ButtonShown());
}

TEST_F(BigRewardOffer, AnInactiveCycleRunsNoPassAndAGrantPaysNothing) {
    Load({{"25", 2.5f}});
    offer().isActive = false;
    Step();
    runner().StepSeconds(15);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(offer().adViewEarnings, 0);
    offer().GetBigReward();
    EXPECT_EQ(Balance(), "10");
}

}  // namespace
}  // namespace adstest
