#pragma once
// Pays for time away, up to three hours: when a level starts and whenever the game comes back,
// it takes the time away, works out the earnings of the dishes that can be cooked and offers
// them on the offline panel, to collect as they are or doubled after a rewarded video. Each
// offer pays once. It also stores the exit time ("LastExitTime") that the time away is measured
// from, whenever the game pauses, loses focus or quits.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/money/Money.h"

namespace eng {
class AudioSource;
class Slider;
class Text;
}  // namespace eng

namespace game {

class MenuManager;
class CurrencyManager;
class AnalizeFirebase;

class OfflineManager : public eng::Behaviour {
  public:
    static constexpr double MaxOfflineHours = 3.0;
    // The earnings pay one fifteenth of what the kitchen would have cooked meanwhile.
    static constexpr int kEarningsDivisor = 15;

    // Editor data.
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<AnalizeFirebase> analizeFirebase;
    eng::Ref<eng::GameObject> offlinePanel;
    eng::Ref<eng::Text> offlineEarningsText;
    eng::Ref<eng::Slider> offlineTimeSlider;
    eng::Ref<eng::Text> sliderTimeText;
    int minPauseDurationInMinits = 1;
    eng::Ref<eng::AudioSource> takeRewardAds;
    eng::Ref<eng::AudioSource> openPanel;

    Money totalEarnings = 0;
    Money roundedEarnings = 0;

    void Fields(eng::FieldVisitor& v) override;
    // After the menu and the boosters have set the dishes' values for this scene.
    int ExecutionOrder() const override { return 100; }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void ProcessOfflineEarnings();
    void CalculateOfflineEarnings(double offlineSeconds);
    void UpdateOfflineUI(double offlineSeconds, const Money& earnings);
    // The panel's collect button.
    void GetReward();
    // The panel's double button: asks for a video whose reward doubles the offer.
    void RequestDoubleOfflineEarnings();
    // The reward of that video.
    void DoubleOfflineEarningsForAds();
    void SaveCurrentTime();

    // "2H 0M" from an hour on, "1M 0S" below.
    static std::string FormatTimeAway(double offlineSeconds);
    // True once the current offer was paid, plainly or doubled (and before any offer).
    bool offerCollected() const { return offerCollected_; }

  private:
    bool offerCollected_ = true;
};

}  // namespace game
