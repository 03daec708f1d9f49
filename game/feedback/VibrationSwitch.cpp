/*
 * Connects a toggle to the choice that VibrationManager stores. Start shows the stored state and
 * adds a listener, a flip then runs OnToggleChanged, and OnDestroy removes the listener. Look
 * gathers the images and sprites for SwitchSlide, which sets the sprites and moves the switch.
 */
#include "game/feedback/VibrationSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/VibrationManager.h"

namespace game {

void VibrationSwitch::Fields(eng::FieldVisitor& v) {
    v.Field("vibrationToggle", vibrationToggle);
    v.Field("vibrationToggleBackgroundImage", vibrationToggleBackgroundImage);
    v.Field("vibrationToggleHandleImage", vibrationToggleHandleImage);
    v.Field("clickBut", clickBut);
    v.Field("activeBackgroundSprite", activeBackgroundSprite);
    v.Field("inactiveBackgroundSprite", inactiveBackgroundSprite);
    v.Field("activeHandleSprite", activeHandleSprite);
    v.Field("inactiveHandleSprite", inactiveHandleSprite);
    v.Field("animationDuration", animationDuration);
}

void VibrationSwitch::Start() {
    ShowState(VibrationManager::IsVibrationEnabled());
    if (vibrationToggle)
        listener_ = vibrationToggle->onValueChanged.AddListener(
            [this](bool isOn) { OnToggleChanged(isOn); });
}

void VibrationSwitch::OnDestroy() {
    // The listener captures this, so it must be removed before the object is gone. An id of 0
    // means Start added none.
    if (vibrationToggle && listener_) vibrationToggle->onValueChanged.RemoveListener(listener_);
}

void VibrationSwitch::OnToggleChanged(bool isOn) {
    VibrationManager::StoreVibrationState(isOn);
    Slide(isOn);
    if (clickBut) clickBut->Play();
}

void VibrationSwitch::ShowState(bool isOn) {
    // Notifying here would run OnToggleChanged, which would store the value again, start a slide
    // and play the click.
    if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(isOn);
    SwitchSlide::SetSprites(Look(), isOn);
    SwitchSlide::Jump(Look(), isOn);
}

void VibrationSwitch::Slide(bool isOn) {
    StartCoroutine(SwitchSlide::Run(Look(), isOn, animationDuration));
}

SwitchSlide::Look VibrationSwitch::Look() const {
    // Values are matched by position: the two images, then active before inactive for the
    // background and for the handle. Swapped sprites would still compile.
    return {vibrationToggleBackgroundImage, vibrationToggleHandleImage, activeBackgroundSprite,
            inactiveBackgroundSprite,       activeHandleSprite,         inactiveHandleSprite};
}

}  // namespace game
