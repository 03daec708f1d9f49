/*
 * Starts and stops a station's cooking effects as a pair, with the sprite's resting scale, read
 * once in Start, as the state they share.
 */
#include "game/kitchen/ActivateAnimationStation.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void ActivateAnimationStation::Start() {
    if (spriteStation) localScale = spriteStation->transform().localScale;
}

void ActivateAnimationStation::ActivateStationAnim() {
    if (cookingAnimation) cookingAnimation->Play();
    if (cookingSign) cookingSign->SetActive(true);
}

void ActivateAnimationStation::DisableStationAnim() {
    if (cookingAnimation) cookingAnimation->Stop();
    // Comes after Stop, so the animation is no longer running when the scale it may have changed
    // is put back.
    if (spriteStation) spriteStation->transform().localScale = localScale;
    if (cookingSign) cookingSign->SetActive(false);
}

void ActivateAnimationStation::Fields(eng::FieldVisitor& v) {
    v.Field("cookingAnimation", cookingAnimation);
    v.Field("spriteStation", spriteStation);
    v.Field("cookingSign", cookingSign);
}

}  // namespace game
