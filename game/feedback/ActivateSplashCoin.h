#pragma once
// One coin splash: the popup that shows an earned amount, written in the short money format,
// and plays its animation.
#include "engine/core/Behaviour.h"
#include "game/money/Money.h"

namespace eng {
class TextRenderer;
class FeedbackSequence;
}  // namespace eng

namespace game {

class ActivateSplashCoin : public eng::Behaviour {
  public:
    eng::Ref<eng::TextRenderer> textReward;
    eng::Ref<eng::FeedbackSequence> splashFeedback;

    void Fields(eng::FieldVisitor& v) override;
    void StartAnimSplashReward(const Money& amount);
};

}  // namespace game
