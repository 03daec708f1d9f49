// Offline earnings: the sum over the dishes that can be cooked, the panel with its amount,
// slider and time text, the minute threshold, the exit time stored on the way out, and an offer
// that pays once, plainly or doubled after a video.
#include <gtest/gtest.h>

#include "tests/game/services/AdsScene.h"

namespace adstest {
namespace {

using eng::PlayerPrefs;

TEST_F(AdsScene, EarningsAddEachDishsTruncatedShare) {
    struct Case {
        const char* what;
        // As the case names show, the values after reward and cooking seconds are: on the menu or
        // not, open stations, closed stations.
        std::vector<DishSetup> dishes;
        double seconds;
        const char* total;
    };
    // Expected values worked by hand: (reward * 1000 / ms) * whole seconds / 15, per dish.
    const Case cases[] = {
        {"one dish, an hour", {{"100", 2.5f}}, 3600, "9600"},
        {"truncation before the sum", {{"7", 3.0f}}, 60, "8"},
        // 8 + 12 over 60 whole seconds, where exact fractions would give 22.
        {"two dishes truncate apart", {{"7", 3.0f}, {"10", 3.0f}}, 60.9, "20"},
        {"two open stations count as one", {{"100", 2.5f, true, 2}}, 3600, "9600"},
        {"off the menu", {{"100", 2.5f, false}}, 3600, "0"},
        {"stations still closed", {{"100", 2.5f, true, 0, 2}}, 3600, "0"},
        {"cooked in no time", {{"100", 0.0f}, {"100", 2.5f}}, 3600, "9600"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh engine, so no panel or total is carried over from the case
        // before.
        Restart();
        Prepare();
        Load(c.dishes);
        Step();
        offline().CalculateOfflineEarnings(c.seconds);
        EXPECT_EQ(offline().totalEarnings.str(), c.total) << c.what;
        // A total of zero must not open the panel at all.
        EXPECT_EQ(PanelShown(), std::string(c.total) != "0") << c.what;
    }
}

TEST_F(AdsScene, ThePanelShowsTheAmountTheSliderAndTheTimeAway) {
    struct Case {
        double secondsAway;
        const char* amount;
        float slider;
        const char* time;
    };
    // The dish below earns 40 a second before the division by 15: 61 s give 2440 / 15 = 162 after
    // truncation, and two hours give 19200, shown as 19.20a. Five hours count as 10800 s, hence
    // 28800. The time text keeps two units, hours with minutes or minutes with seconds.
    const Case cases[] = {
        {60, "160", 60, "1M 0S"},
        {61, "162", 61, "1M 1S"},
        {2 * 3600, "19.20a", 7200, "2H 0M"},
        {5 * 3600, "28.80a", 10800, "3H 0M"},  // capped at three hours
    };
    for (const Case& c : cases) {
        Restart();
        Prepare();
        // The exit time has to be stored before Open, because the time away is worked out as the
        // scene starts.
        StoreExitSecondsAgo(c.secondsAway);
        Open({{"100", 2.5f}});
        ASSERT_TRUE(PanelShown()) << c.time;
        EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Earnings"), c.amount);
        EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Time"), c.time);
        auto& slider = Get<eng::Slider>("OfflineCanvas/OfflinePanel/Slider");
        // The slider's full length is the three hour cap in seconds, so a capped absence fills it.
        EXPECT_EQ(slider.maxValue(), 10800);
        EXPECT_FLOAT_EQ(slider.value(), c.slider);
        EXPECT_EQ(Balance(), "10");  // offered, not yet paid
    }
}

TEST_F(AdsScene, LessThanAMinuteAwayOrAClockSetBackPaysNothing) {
    // 59 is the last whole second below the threshold, as 60 already pays in the test above. A
    // negative value stores an exit time one hour ahead of the clock.
    for (double away : {59.0, -3600.0, 0.0}) {
        Restart();
        Prepare();
        StoreExitSecondsAgo(away);
        Open();
        EXPECT_FALSE(PanelShown()) << away;
        EXPECT_TRUE(eng::Debug::Contains(
            "Время вне игры меньше минимального порога. Оффлайн заработок не начисляется."))
            << away;
        EXPECT_EQ(offline().roundedEarnings, 0);
    }
}

TEST_F(AdsScene, CollectPaysTheOfferOnceAndALaterDoubledGrantIsIgnored) {
    StoreExitSecondsAgo(3600);
    Open();
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Collect"));
    Step();
    // The hour's offer of 9600 on top of the starting 10.
    EXPECT_EQ(Balance(), "9610");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Splash(), "9.60a");
    EXPECT_EQ(Sent("ad_offer_decline_offline_earning"), 1);

    // Both calls of the doubling path are made by hand. The offer is already used up, so neither
    // may move the balance.
    offline().DoubleOfflineEarningsForAds();  // a video that ended after the collect
    offline().GetReward();
    EXPECT_EQ(Balance(), "9610");
}

TEST_F(AdsScene, AWatchedVideoPaysTheOfferDoubledOnce) {
    // With this fill a video is ready after two steps, while "loads:4" further down is still
    // loading when the button is tapped.
    UseFill("loads:0");
    StoreExitSecondsAgo(3600);
    Open();
    Step(2);  // a video is cached
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Double"));
    ASSERT_TRUE(VideoShown());
    EXPECT_EQ(Sent("ads_earning_offline"), 1);
    // The tap is delivered but must not reach the button under the video. Had it collected, the
    // balance would end at 9610 instead of 19210.
    EXPECT_TRUE(Tap("OfflineCanvas/OfflinePanel/Collect"));  // the video holds the screen
    WatchToTheEnd();
    // 10 + 2 * 9600.
    EXPECT_EQ(Balance(), "19210");
    EXPECT_EQ(offline().roundedEarnings, 19200);  // the doubled amount stays the offer
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Splash(), "19.20a");
    EXPECT_TRUE(eng::Debug::Contains("Granted Offline Earnings Multiplier X2"));

    // A repeated grant must not pay the kept 19200 again.
    offline().DoubleOfflineEarningsForAds();
    offline().GetReward();
    EXPECT_EQ(Balance(), "19210");
}

TEST_F(AdsScene, AVideoClosedEarlyLeavesTheOfferToCollectAsItIs) {
    UseFill("loads:0");
    StoreExitSecondsAgo(3600);
    Open();
    Step(2);
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Double"));
    // Long enough for the video to be running, but short of its end.
    runner().StepSeconds(2);
    CloseTheVideo();
    EXPECT_EQ(Balance(), "10");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(eng::Debug::Contains("[APDKavra] Rewarded video was not finished"));
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Collect"));
    // The plain 9600 is paid, so the abandoned video has left no doubling behind.
    EXPECT_EQ(Balance(), "9610");
}

TEST_F(AdsScene, CollectIsBlockedWhileTheDoublingVideoLoads) {
    UseFill("loads:4");
    StoreExitSecondsAgo(3600);
    Open();
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Double"));
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(Tap("OfflineCanvas/OfflinePanel/Collect"));  // lands on the waiting overlay
    EXPECT_EQ(Balance(), "10");
    ASSERT_TRUE(WaitForVideo());
    EXPECT_FALSE(Waiting());
    // The final 19210 also shows that the tap during loading collected nothing, since a collected
    // offer could not have been doubled.
    WatchToTheEnd();
    EXPECT_EQ(Balance(), "19210");
}

TEST_F(AdsScene, TheExitTimeIsStoredOnPauseFocusLossAndQuit) {
    Open();
    const std::string key = game::OfflineTimeCalculator::kLastExitTimeKey;
    // Reads the clock anew at each call. The five seconds stepped before each event make a text
    // left by the previous event differ from the expected one.
    auto now = [] { return eng::Clock::UtcNow().ToString(eng::Culture::Current()); };
    runner().StepSeconds(5);
    engine().SetFocus(false);
    EXPECT_EQ(PlayerPrefs::GetString(key), now());
    runner().StepSeconds(5);
    engine().Pause();
    EXPECT_EQ(PlayerPrefs::GetString(key), now());
    engine().Resume();
    runner().StepSeconds(5);
    engine().Quit();
    EXPECT_EQ(PlayerPrefs::GetString(key), now());
    // Quitting must also write the preferences out, not just set the value.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(AdsScene, AReturnTenMinutesLaterOffersTenMinutesOfEarnings) {
    Open();
    EXPECT_FALSE(PanelShown());
    engine().Pause();
    // The clock moves while the game is paused, so the ten minutes count as time away and not as
    // play.
    runner().JumpClock(600);
    engine().Resume();
    ASSERT_TRUE(PanelShown());
    // 40 * 600 / 15 = 1600.
    EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Earnings"), "1.60a");
    EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Time"), "10M 0S");
}

TEST_F(AdsScene, OneAbsencePaysOnceAcrossSceneStarts) {
    StoreExitSecondsAgo(7200);
    Open();
    ASSERT_TRUE(PanelShown());
    // The next level opens through the loading scene, which computes no time away.
    Load({{"100", 2.5f}});
    Step();
    EXPECT_FALSE(PanelShown());
    // The first offer was never collected, and the second start must neither show it again nor
    // keep its amount.
    EXPECT_EQ(offline().roundedEarnings, 0);
}

TEST_F(AdsScene, QuittingAndComingBackTwoHoursLaterOffersTwoHours) {
    Open();
    runner().StepSeconds(30);
    // Taken just before quitting, so that the restart lies exactly 7200 s after the stored exit
    // time.
    const eng::DateTime quitAt = eng::Clock::UtcNow();
    engine().Quit();
    RestartAt(quitAt.AddHours(2));
    Open();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Time"), "2H 0M");
    // 40 * 7200 / 15 = 19200. Counting the 30 seconds of play as well would give 19280, shown as
    // 19.28a.
    EXPECT_EQ(TextOf("OfflineCanvas/OfflinePanel/Earnings"), "19.20a");
}

}  // namespace
}  // namespace adstest
