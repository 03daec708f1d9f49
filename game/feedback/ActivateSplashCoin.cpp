/*
 * Writes the converted amount into the popup before starting its sequence, so the animation does
 * not open on the previous reward; both references must be assigned by then.
 */
#include "game/feedback/ActivateSplashCoin.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/TextRenderer.h"
#include "game/money/CurrencyConverter.h"

namespace game {

void ActivateSplashCoin::Fields(eng::FieldVisitor& v) {
    v.Field("textReward", textReward);
    v.Field("splashFeedback", splashFeedback);
}

void ActivateSplashCoin::StartAnimSplashReward(const Money& amount) {
    textReward->text = CurrencyConverter::ConvertCurrency(amount);
    splashFeedback->Play();
}

}  // namespace game
