/*
 * Carries a rewarded-video request from the moment it is made to the payment of its reward.
 * RequestRewardedVideo stores the reward kind and shows a loaded video at once; otherwise it
 * raises isAdRequested and starts a timeout, and a load, a load failure or the timeout lowers that
 * flag again. ShowRewardedVideo marks the video as shown for a request, and OnRewardedVideoClosed
 * uses up the mark and runs the action stored for the current kind. The service's handlers are
 * connected in Awake and removed in OnDestroy.
 */
#include "game/services/ADSRewardAppodeal.h"

#include <cstdio>

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/Text.h"
#include "game/income/BoosterMoney.h"
#include "game/income/OfflineManager.h"
#include "game/money/CurrencyConverter.h"
#include "game/services/GetBigRewardAdvertising.h"

namespace game {

namespace {

constexpr const char* kPrefix = "[APDKavra] ";

void Log(const std::string& line) { eng::Debug::Log(kPrefix + line); }
void Callback(const std::string& line) {
    eng::Debug::Log(std::string(kPrefix) + "[Callback] " + line);
}
std::string Flag(bool b) { return b ? "True" : "False"; }

// The general form of a floating-point amount: "1", "2.5".
std::string Amount(double v) {
    char buf[32];
    // Fifteen significant digits hide binary noise, so 0.1 prints as "0.1", and the longest
    // result, with sign, point and exponent, fits in the 32 bytes.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace

void ADSRewardAppodeal::Fields(eng::FieldVisitor& v) {
    v.Field("boosterMoneyX2", boosterMoneyX2);
    v.Field("offlineManager", offlineManager);
    v.Field("getBigRewardAdvertising", getBigRewardAdvertising);
    v.Field("imageHoldAds", imageHoldAds);
    v.Field("imageHoldAdsAnim", imageHoldAdsAnim);
    v.Field("splahObjectReward", splahObjectReward);
    v.Field("splahObjectRewardAnim", splahObjectRewardAnim);
    v.Field("splashValueReward", splashValueReward);
    v.Field("appodealAppKey", appodealAppKey);
    v.Field("testAds", testAds);
}

// A second manager returns before it subscribes, so one service event is not handled twice.
void ADSRewardAppodeal::Awake() {
    // The previous scene's manager went with its scene, so each level registers its own.
    if (InstanceADS) return;
    // The actions are built before the handlers are connected, so a close event finds its reward.
    BuildRewardActions();
    SetUpService();
    // Set even when no ad service runs; a request then waits out the timeout and ends without a
    // reward.
    InstanceADS = this;
}

void ADSRewardAppodeal::OnDestroy() {
    // The handlers hold a plain pointer to this manager, so they must leave the service before the
    // manager is destroyed. For a manager that never subscribed the list is empty.
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

template <class T, class F>
void ADSRewardAppodeal::Grant(const eng::Ref<T>& target, const char* line, F&& grant) {
    // The target is looked up at the moment of payment, so one destroyed since the request is
    // noticed here and not called.
    if (T* t = target.get()) {
        eng::Debug::Log(line);
        grant(*t);
        return;
    }
    eng::Debug::LogError(std::string(kPrefix) + "The target of the reward \"" +
                         RewardTypeName(currentRewardType) +
                         "\" is gone with its scene; the reward is skipped.");
}

// Each action captures only this manager and reads its target field when it runs. A reward kind
// without an entry here is reported at close and pays nothing, so a new kind needs its action
// added.
void ADSRewardAppodeal::BuildRewardActions() {
    rewardActions.clear();
    rewardActions[RewardType::MoneyBooster] = [this] {
        Grant(boosterMoneyX2, "Granted Money Booster X2 for 5 minutes",
              [](BoosterMoney& b) { b.ActivateBooster(); });
    };
    rewardActions[RewardType::OfflineEarningsMultiplier] = [this] {
        Grant(offlineManager, "Granted Offline Earnings Multiplier X2",
              [](OfflineManager& o) { o.DoubleOfflineEarningsForAds(); });
    };
    rewardActions[RewardType::LargeMoneyReward] = [this] {
        Grant(getBigRewardAdvertising, "Granted Large Money Reward",
              [](GetBigRewardAdvertising& g) { g.GetBigReward(); });
    };
}

void ADSRewardAppodeal::SetUpService() {
    eng::RewardedAds* ads = eng::RewardedAds::Current();
    if (!ads) {
        eng::Debug::LogError(std::string(kPrefix) + "No ad service runs; no video can be shown.");
        return;
    }
    Log("Init Ads...");
    ads->SetTesting(testAds);

    Log("Setup callbacks...");
    using Events = eng::RewardedAds::Events;
    auto& e = ads->events;
    // Stores one remover for each subscription: the member pointer picks the event and the id
    // picks the handler. The remover asks for the current service again when it runs, so it does
    // nothing if the service has already gone.
    auto keep = [this](auto member, auto id) {
        unsubscribe_.push_back([member, id] {
            if (eng::RewardedAds* service = eng::RewardedAds::Current())
                (service->events.*member).Remove(id);
        });
    };
    // All handlers are added before Initialize is called below, so an event raised during that
    // call is not missed.
    keep(&Events::initialized, e.initialized.Add([this] { OnInitialized(); }, this));
    keep(&Events::loaded, e.loaded.Add([this](bool p) { OnRewardedVideoLoaded(p); }, this));
    keep(&Events::failedToLoad,
         e.failedToLoad.Add([this] { OnRewardedVideoFailedToLoad(); }, this));
    keep(&Events::shown, e.shown.Add([this] { OnRewardedVideoShown(); }, this));
    keep(&Events::showFailed, e.showFailed.Add([this] { OnRewardedVideoShowFailed(); }, this));
    keep(&Events::closed, e.closed.Add([this](bool f) { OnRewardedVideoClosed(f); }, this));
    keep(&Events::finished,
         e.finished.Add([this](double a, std::string n) { OnRewardedVideoFinished(a, n); }, this));
    keep(&Events::clicked, e.clicked.Add([this] { OnRewardedVideoClicked(); }, this));
    keep(&Events::expired, e.expired.Add([this] { OnRewardedVideoExpired(); }, this));

    Log("Set auto cache.");
    ads->SetAutoCache(true);
    Log("Mute if calls muted.");
    ads->SetMuteVideosWhenCallsMuted(false);
    Log("Do init....");
    ads->Initialize(appodealAppKey);
    // OnInitialized asks for a video again, which covers a service that was not ready for this
    // call.
    CacheRewardedVideo();
}

void ADSRewardAppodeal::CacheRewardedVideo() {
    if (eng::RewardedAds* ads = eng::RewardedAds::Current()) ads->Cache();
    Log("Loading next rewarded video");
}

// A new request replaces the kind of one still waiting: asking for MoneyBooster and then
// LargeMoneyReward leads to one video, which pays LargeMoneyReward.
void ADSRewardAppodeal::RequestRewardedVideo(RewardType rewardType) {
    if (imageHoldAds) imageHoldAds->SetActive(true);
    if (imageHoldAdsAnim) imageHoldAdsAnim->Play();
    currentRewardType = rewardType;
    eng::RewardedAds* ads = eng::RewardedAds::Current();
    if (ads && ads->IsLoaded()) {
        ShowRewardedVideo();
        return;
    }
    Log("Rewarded video not loaded, waiting for load.");
    // Raised before the coroutine starts, because AdLoadTimeout ends as soon as it finds the flag
    // down.
    isAdRequested = true;
    // Stops the wait of an earlier request. Otherwise a second request made 10 s into the first
    // would be cancelled by the old timer after 3 s.
    StopTimeout();
    adLoadTimeoutCoroutine = StartCoroutine(AdLoadTimeout());
}

// Show stands on the left of the "or" below, so it is called even when the mark is already set,
// and a refused call does not wipe the mark of a video still on screen.
void ADSRewardAppodeal::ShowRewardedVideo() {
    eng::RewardedAds* ads = eng::RewardedAds::Current();
    // Checked again here because a load event also leads to this method. On failure the request
    // ends: the overlay goes and no new wait begins.
    if (!ads || !ads->IsLoaded()) {
        eng::Debug::LogWarning(std::string(kPrefix) +
                               "Rewarded video not loaded even though we tried to show it.");
        HideWaiting();
        return;
    }
    // Only a video this manager put on screen for a request may pay when it closes.
    videoShownForRequest_ = ads->Show() || videoShownForRequest_;
    Log("Rewarded video requested: " + RewardTypeName(currentRewardType));
    HideWaiting();
}

void ADSRewardAppodeal::HideWaiting() {
    if (imageHoldAds) imageHoldAds->SetActive(false);
    if (imageHoldAdsAnim) imageHoldAdsAnim->Stop();
}

void ADSRewardAppodeal::StopTimeout() {
    if (adLoadTimeoutCoroutine) StopCoroutine(adLoadTimeoutCoroutine);
    adLoadTimeoutCoroutine = eng::Coroutine();
}

eng::Routine ADSRewardAppodeal::AdLoadTimeout() {
    float elapsed = 0;
    for (;;) {
        // Frame times are summed and tested at the start of each pass, so the wait ends on the
        // first frame at or past the limit; with steady frames of 0.5 s that is after 26 of them.
        if (elapsed >= kAdLoadTimeout) {
            // With the flag down, a video that loads later is only kept for the next request and
            // does not pop up unasked.
            isAdRequested = false;
            HideWaiting();
            Log("Ad load timeout reached. Cancelling ad request and caching ad for next time.");
            CacheRewardedVideo();
            co_return;
        }
        // The request was settled by a load or a failure, so nothing is left to cancel.
        if (!isAdRequested) co_return;
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
}

// The panel and its text are both needed, and if either is missing neither is touched; the
// animation may be unset. An amount of 1500 is shown as "1.50a".
void ADSRewardAppodeal::SplashAnimRewardAds(const Money& valueReward) {
    if (!splahObjectReward || !splashValueReward) {
        eng::Debug::LogWarning(std::string(kPrefix) +
                               "The reward splash is not assigned; the amount is not shown.");
        return;
    }
    splahObjectReward->SetActive(true);
    splashValueReward->SetText(CurrencyConverter::ConvertCurrency(valueReward));
    if (splahObjectRewardAnim) splahObjectRewardAnim->Play();
}

void ADSRewardAppodeal::OnInitialized() {
    Log("SDK Initialized");
    CacheRewardedVideo();
}

void ADSRewardAppodeal::OnRewardedVideoLoaded(bool isPrecache) {
    Callback("OnRewardedVideoLoaded(bool isPrecache:" + Flag(isPrecache) + ")");
    if (!isAdRequested) return;  // automatic caching reports its loads too
    // Lowered before the video is shown, so another load event cannot show a second one for the
    // same request.
    isAdRequested = false;
    StopTimeout();
    ShowRewardedVideo();
}

void ADSRewardAppodeal::OnRewardedVideoFailedToLoad() {
    Callback("OnRewardedVideoFailedToLoad()");
    // A failed background load ends here without asking for another; only a failure during a
    // request goes on to cache again.
    if (!isAdRequested) return;
    isAdRequested = false;
    StopTimeout();
    HideWaiting();
    Log("Failed to load rewarded video. Caching ad for next time.");
    CacheRewardedVideo();
}

void ADSRewardAppodeal::OnRewardedVideoShown() { Callback("OnRewardedVideoShown()"); }

void ADSRewardAppodeal::OnRewardedVideoShowFailed() { Callback("OnRewardedVideoShowFailed()"); }

void ADSRewardAppodeal::OnRewardedVideoClicked() { Callback("OnRewardedVideoClicked()"); }

void ADSRewardAppodeal::OnRewardedVideoExpired() { Callback("OnRewardedVideoExpired()"); }

// Pays nothing: the amount and name are only logged, and the reward is left to
// OnRewardedVideoClosed.
void ADSRewardAppodeal::OnRewardedVideoFinished(double amount, const std::string& name) {
    Callback("OnRewardedVideoFinished(double amount:" + Amount(amount) + ", string name:" + name +
             ")");
    CacheRewardedVideo();
}

void ADSRewardAppodeal::OnRewardedVideoClosed(bool finished) {
    Callback("OnRewardedVideoClosed(bool finished:" + Flag(finished) + ")");
    const bool forRequest = videoShownForRequest_;
    // Cleared before the outcome is examined, so an unfinished video uses up the mark too and a
    // repeated close event pays nothing.
    videoShownForRequest_ = false;
    auto action = rewardActions.find(currentRewardType);
    if (!finished) {
        Log("Rewarded video was not finished");
    } else if (action == rewardActions.end()) {
        eng::Debug::LogWarning(std::string(kPrefix) +
                               "No reward action found for: " + RewardTypeName(currentRewardType));
    } else if (!forRequest) {
        eng::Debug::LogWarning(std::string(kPrefix) +
                               "The closed video was not shown for a request; no reward.");
    } else {
        Log("Granting reward for: " + RewardTypeName(currentRewardType));
        action->second();
    }
    // Reached on every outcome above, paid or not, so the next request has a chance of finding a
    // video ready.
    CacheRewardedVideo();
}

}  // namespace game
