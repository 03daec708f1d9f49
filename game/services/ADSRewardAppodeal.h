#pragma once
// The only part of the game that talks to the rewarded-video ad service. It sets the service up
// once per level scene, asks it for a video on behalf of the ad buttons, waits at most 13 s for
// one to load behind the waiting overlay, and grants the reward of the latest requested kind
// when a video shown for a request closes watched to its end. It also shows the reward splash,
// the small panel with an amount of coins just paid.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/money/Money.h"
#include "game/services/RewardType.h"

namespace eng {
class FeedbackSequence;
class Text;
}  // namespace eng

namespace game {

class BoosterMoney;
class OfflineManager;
class GetBigRewardAdvertising;

class ADSRewardAppodeal : public eng::Behaviour {
  public:
    static constexpr float kAdLoadTimeout = 13.0f;

    // Taken by the first manager while it is empty; a second live one stays unregistered.
    static inline eng::Ref<ADSRewardAppodeal> InstanceADS;

    // Editor data.
    eng::Ref<BoosterMoney> boosterMoneyX2;
    eng::Ref<OfflineManager> offlineManager;
    eng::Ref<GetBigRewardAdvertising> getBigRewardAdvertising;
    eng::Ref<eng::GameObject> imageHoldAds;
    eng::Ref<eng::FeedbackSequence> imageHoldAdsAnim;
    eng::Ref<eng::GameObject> splahObjectReward;
    eng::Ref<eng::FeedbackSequence> splahObjectRewardAnim;
    eng::Ref<eng::Text> splashValueReward;
    // A setting of the build: the scenes leave it empty.
    std::string appodealAppKey;
    bool testAds = false;

    std::map<RewardType, std::function<void()>> rewardActions;
    RewardType currentRewardType = RewardType::MoneyBooster;
    bool isAdRequested = false;
    eng::Coroutine adLoadTimeoutCoroutine;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Asks for a video whose reward is `rewardType`. Promises nothing: the reward comes later,
    // only when a video is watched to its end.
    void RequestRewardedVideo(RewardType rewardType);
    // Shows the reward splash with `valueReward` in the short money format.
    void SplashAnimRewardAds(const Money& valueReward);

    // The service's events.
    void OnInitialized();
    void OnRewardedVideoLoaded(bool isPrecache);
    void OnRewardedVideoFailedToLoad();
    void OnRewardedVideoShown();
    void OnRewardedVideoShowFailed();
    void OnRewardedVideoClosed(bool finished);
    void OnRewardedVideoFinished(double amount, const std::string& name);
    void OnRewardedVideoClicked();
    void OnRewardedVideoExpired();

    // True between showing a video for a request and its close: only such a video pays.
    bool videoShownForRequest() const { return videoShownForRequest_; }

  private:
    void BuildRewardActions();
    void SetUpService();
    void CacheRewardedVideo();
    void ShowRewardedVideo();
    void HideWaiting();
    void StopTimeout();
    eng::Routine AdLoadTimeout();
    // Runs `grant` on `target`, or logs that the target went with its scene.
    template <class T, class F>
    void Grant(const eng::Ref<T>& target, const char* line, F&& grant);

    // The handlers' subscriptions, in the order they were made.
    std::vector<std::function<void()>> unsubscribe_;
    bool videoShownForRequest_ = false;
};

}  // namespace game
