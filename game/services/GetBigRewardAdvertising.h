#pragma once
// The big coin reward for a rewarded video: a cycle that, for as long as the level runs, works
// out an offer from the dishes that can be cooked, shows the offer button with its amount and
// closes it again 20 s later. Watching the video to its end pays the offer of the latest pass.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/money/Money.h"

namespace eng {
class FeedbackSequence;
class Text;
}  // namespace eng

namespace game {

class MenuManager;
class CurrencyManager;

class GetBigRewardAdvertising : public eng::Behaviour {
  public:
    static constexpr float kFirstPassDelay = 10;
    static constexpr float kOfferShownSeconds = 20;
    static constexpr float kPassWait = 25;
    // The offer pays this many seconds of each dish's cooking.
    static constexpr int kOfferSeconds = 180;

    // Editor data.
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<eng::FeedbackSequence> playerBigreardBut;
    eng::Ref<eng::Text> textReward;
    eng::Ref<eng::GameObject> adButton;
    bool isActive = true;

    Money adViewEarnings = 0;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    void CalculateAdReward();
    // The offer button.
    void ActivateAdsBigReward();
    // The grant, when the video requested for the offer was watched to its end.
    void GetBigReward();

  private:
    eng::Routine AdButtonCycle();
};

}  // namespace game
