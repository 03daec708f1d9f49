// The rewarded-ad manager: its set-up of the service, a request that finds a video or waits
// for one at most 13 s behind the waiting overlay, and the reward of the latest requested kind,
// granted only for a video shown on a request and watched to its end.
#include <gtest/gtest.h>

#include "AdsScene.h"
#include "game/services/RewardAdsBut.h"

namespace adstest {
namespace {

using eng::Debug;
using game::RewardType;

// Requests go straight to the manager, without a button. A running booster is the visible sign
// that a MoneyBooster reward was granted, so the tests use it to tell a paid video from an unpaid
// one.
class RewardedAdManager : public AdsScene {
  protected:
    void Request(RewardType kind) { ads().RequestRewardedVideo(kind); }
    bool BoosterRuns() { return booster().IsBoosterMoneyActive; }
};

TEST_F(RewardedAdManager, TheServiceIsSetUpOnceInOrderAndASecondCopyStaysOut) {
    Open();
    // The order matters as well as the lines: the callbacks and the cache settings come before the
    // initialisation, and the first load after it.
    const std::vector<std::string> expected{
        "[APDKavra] Init Ads...",     "[APDKavra] Setup callbacks...",
        "[APDKavra] Set auto cache.", "[APDKavra] Mute if calls muted.",
        "[APDKavra] Do init....",     "[APDKavra] Loading next rewarded video",
    };
    std::vector<std::string> setUp;
    // Takes only the first six records that begin with the manager's prefix, so other log lines
    // between them and later ones from the manager do not disturb the comparison.
    for (const eng::LogRecord& r : Debug::Records())
        if (r.text.rfind("[APDKavra]", 0) == 0 && setUp.size() < expected.size())
            setUp.push_back(r.text);
    EXPECT_EQ(setUp, expected);
    EXPECT_TRUE(service().testing());
    EXPECT_TRUE(service().autoCache());
    EXPECT_FALSE(service().muteVideosWhenCallsMuted());
    EXPECT_EQ(service().appKey(), "");
    EXPECT_EQ(game::ADSRewardAppodeal::InstanceADS.get(), &ads());
    Step();
    EXPECT_TRUE(Debug::Contains("[APDKavra] SDK Initialized"));

    // A second manager in the same scene must leave the registered one in place. It gets no reward
    // actions and makes no Initialize call, so the service still counts one.
    auto& second = eng::GameObject::Create("SecondAds").AddComponent<game::ADSRewardAppodeal>();
    EXPECT_EQ(game::ADSRewardAppodeal::InstanceADS.get(), &ads());
    EXPECT_TRUE(second.rewardActions.empty());
    int inits = 0;
    for (const std::string& c : service().calls()) inits += c == "Initialize" ? 1 : 0;
    EXPECT_EQ(inits, 1);
}

// The two frames after Open let the zero-second load finish, so the request finds a video and
// needs no wait.
TEST_F(RewardedAdManager, ALoadedVideoPlaysAtOnceAndItsRewardIsGrantedOnce) {
    UseFill("loads:0");
    Open();
    Step(2);
    ASSERT_TRUE(service().IsLoaded());
    Request(RewardType::MoneyBooster);
    EXPECT_FALSE(Waiting());  // shown and hidden in the same call
    EXPECT_FALSE(ads().isAdRequested);
    EXPECT_TRUE(service().IsPlaying());
    EXPECT_TRUE(Debug::Contains("[APDKavra] Rewarded video requested: MoneyBooster"));
    WatchToTheEnd();
    EXPECT_TRUE(BoosterRuns());
    // Both the reward's own line and the manager's line are counted, so a grant made once by the
    // finish callback and again by the close would show up here.
    EXPECT_EQ(CountLines("Granted Money Booster X2 for 5 minutes"), 1);
    EXPECT_EQ(CountLines("[APDKavra] Granting reward for: MoneyBooster"), 1);
    EXPECT_TRUE(Debug::Contains(
        "[APDKavra] [Callback] OnRewardedVideoFinished(double amount:1, string name:reward)"));
    EXPECT_TRUE(Debug::Contains("[APDKavra] [Callback] OnRewardedVideoClosed(bool finished:True)"));
}

// The load takes 5 s, well inside the 13 s limit. At 4.5 s the overlay must still be up, and when
// the video arrives it replaces the overlay without a second request.
TEST_F(RewardedAdManager, ARequestWaitsForTheLoadBehindTheOverlay) {
    UseFill("loads:5");
    Open();
    Request(RewardType::MoneyBooster);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(Debug::Contains("[APDKavra] Rewarded video not loaded, waiting for load."));
    runner().StepSeconds(4.5);
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(WaitForVideo(60));
    Step();
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(VideoShown());
    EXPECT_TRUE(
        Debug::Contains("[APDKavra] [Callback] OnRewardedVideoLoaded(bool isPrecache:False)"));
    WatchToTheEnd();
    EXPECT_TRUE(BoosterRuns());
    // The timeout stopped with the load: 13 s on, nothing more is logged about it.
    runner().StepSeconds(14);
    EXPECT_FALSE(Debug::Contains("Ad load timeout reached"));
}

// The two steps bracket the limit: still waiting at 12.9 s, cancelled at 13.1 s.
TEST_F(RewardedAdManager, NoLoadWithinThirteenSecondsCancelsTheRequest) {
    UseFill("loads:20");
    Open();
    Request(RewardType::MoneyBooster);
    runner().StepSeconds(12.9);
    EXPECT_TRUE(Waiting());
    runner().StepSeconds(0.2);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(ads().isAdRequested);
    EXPECT_TRUE(Debug::Contains(
        "[APDKavra] Ad load timeout reached. Cancelling ad request and caching ad for next time."));
    // This brings the time to 23.1 s, past the 20 s load. The video is kept for a later request,
    // but with isAdRequested already cleared it is not played.
    runner().StepSeconds(10);  // the load that comes later shows nothing
    EXPECT_TRUE(service().IsLoaded());
    EXPECT_FALSE(service().IsPlaying());
    EXPECT_FALSE(BoosterRuns());
}

// Each load fails after 2 s. The first failure, seen at 2.1 s, ends the request; the load started
// after it fails by 4.2 s, when no request is open.
TEST_F(RewardedAdManager, ALoadFailureEndsAWaitingRequestAndIsOnlyLoggedWhenIdle) {
    UseFill("nofill:2");
    Open();
    Request(RewardType::OfflineEarningsMultiplier);
    EXPECT_TRUE(Waiting());
    runner().StepSeconds(2.1);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(ads().isAdRequested);
    EXPECT_EQ(CountLines("[APDKavra] Failed to load rewarded video. Caching ad for next time."), 1);

    // The load cached after it fails too, while nothing waits: only the callback is logged.
    runner().StepSeconds(2.1);
    // Two callbacks but one failure message: the message belongs to ending a waiting request, not
    // to the failure itself.
    EXPECT_EQ(CountLines("[APDKavra] [Callback] OnRewardedVideoFailedToLoad()"), 2);
    EXPECT_EQ(CountLines("[APDKavra] Failed to load rewarded video. Caching ad for next time."), 1);
    EXPECT_FALSE(service().IsPlaying());
}

// The second request comes at 1 s, while the 3 s load is still running. It replaces the kind
// instead of queueing, so one video pays one reward and the booster asked for first is dropped.
TEST_F(RewardedAdManager, TheLatestRequestedKindIsTheOneGranted) {
    UseFill("loads:3");
    Open();
    Request(RewardType::MoneyBooster);
    runner().StepSeconds(1);
    Request(RewardType::LargeMoneyReward);
    ASSERT_TRUE(WaitForVideo());
    WatchToTheEnd();
    EXPECT_FALSE(BoosterRuns());
    EXPECT_EQ(CountLines("Granted Large Money Reward"), 1);
    // CountLines is given only the start of the line, which covers the full booster message
    // whatever its multiplier or duration.
    EXPECT_EQ(CountLines("Granted Money Booster"), 0);
}

// One second in, the video is closed before its end. The close is reported as unfinished, and the
// manager stops before it logs any grant.
TEST_F(RewardedAdManager, AVideoClosedEarlyGrantsNothing) {
    UseFill("loads:0");
    Open();
    Step(2);
    Request(RewardType::MoneyBooster);
    runner().StepSeconds(1);
    CloseTheVideo();
    EXPECT_FALSE(BoosterRuns());
    EXPECT_TRUE(Debug::Contains("[APDKavra] Rewarded video was not finished"));
    EXPECT_FALSE(Debug::Contains("Granting reward"));
}

TEST_F(RewardedAdManager, OnlyAVideoShownOnARequestPays) {
    UseFill("loads:0");
    Open();
    Step(2);
    // Calling the service directly skips RequestRewardedVideo, so the manager has no open request
    // when the video closes. Watching to the end is then not enough for a reward, and a warning is
    // logged.
    ASSERT_TRUE(service().Show());  // put on screen by someone else
    WatchToTheEnd();
    EXPECT_FALSE(BoosterRuns());
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Warning,
                                "[APDKavra] The closed video was not shown for a request"));
}

// The target disappears after the request and before the grant. The manager must notice this at
// grant time, log an error naming the kind, and carry on.
TEST_F(RewardedAdManager, AGrantWhoseTargetIsGoneIsLoggedAndSkipped) {
    UseFill("loads:0");
    Open();
    Step(2);
    Request(RewardType::MoneyBooster);
    // Destroyed at once, so the object is already gone when the video closes. From here on the
    // outcome is read from the log, since BoosterRuns needs the booster.
    eng::DestroyImmediate(&booster().gameObject());
    WatchToTheEnd();
    EXPECT_TRUE(
        Debug::Contains(eng::LogLevel::Error, "The target of the reward \"MoneyBooster\" is gone"));
    EXPECT_EQ(CountLines("Granted Money Booster"), 0);
}

// The button passes its kind on to the registered manager. Both the stored kind and the playing
// video are checked, as either could be right without the other.
TEST_F(RewardedAdManager, TheBoosterButtonAsksForAMoneyBoosterVideo) {
    UseFill("loads:0");
    Open();
    Step(2);
    eng::GameObject::Create("Button").AddComponent<game::RewardAdsBut>().ShowRewardAds();
    EXPECT_EQ(ads().currentRewardType, RewardType::MoneyBooster);
    EXPECT_TRUE(service().IsPlaying());
}

TEST_F(RewardedAdManager, EachLevelSceneRegistersAndInitialisesItsOwnManager) {
    UseFill("loads:0");
    Open();
    Step(2);
    // Kept only to compare addresses after the next level loads; it must not be followed then,
    // because its scene is gone.
    game::ADSRewardAppodeal* first = &ads();
    Load({{"100", 2.5f}});
    Step(2);
    EXPECT_NE(game::ADSRewardAppodeal::InstanceADS.get(), nullptr);
    EXPECT_NE(game::ADSRewardAppodeal::InstanceADS.get(), first);
    // Here a second Initialize is expected, unlike with a second copy in one scene: the new
    // level's manager is the registered one and sets up the service itself.
    int inits = 0;
    for (const std::string& c : service().calls()) inits += c == "Initialize" ? 1 : 0;
    EXPECT_EQ(inits, 2);
    // The old manager's handlers went with it: one close, one line.
    Request(RewardType::MoneyBooster);
    WatchToTheEnd();
    // Handlers left behind by the first manager would log the same close a second time.
    EXPECT_EQ(CountLines("[APDKavra] [Callback] OnRewardedVideoClosed"), 1);
    EXPECT_TRUE(BoosterRuns());
}

}  // namespace
}  // namespace adstest
