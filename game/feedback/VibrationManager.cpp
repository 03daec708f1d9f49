#include "game/feedback/VibrationManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Vibrator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

void VibrationManager::Fields(eng::FieldVisitor& v) {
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

void VibrationManager::Awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        eng::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void VibrationManager::Start() {
    if (duplicate_ || !vibrationToggle) return;
    InitializeToggle(IsVibrationEnabled());
    listener_ =
        vibrationToggle->onValueChanged.AddListener([this](bool on) { OnToggleChanged(on); });
}

void VibrationManager::OnDestroy() {
    if (vibrationToggle && listener_) vibrationToggle->onValueChanged.RemoveListener(listener_);
    if (Instance.get() == this) Instance.reset();
}

void VibrationManager::OnToggleChanged(bool isOn) {
    SetVibrationState(isOn);
    AnimateToggle(isOn);
    if (clickBut) clickBut->Play();
}

void VibrationManager::Vibrate() {
    if (!IsVibrationEnabled()) return;
    // No delay, 50 ms on, 0 ms off, played once.
    eng::Vibrator::Vibrate({0, kPulseMs, 0}, -1);
}

bool VibrationManager::IsVibrationEnabled() {
    return eng::PlayerPrefs::GetInt(kVibrationKey, 1) == 1;
}

void VibrationManager::StoreVibrationState(bool isVibrationEnabled) {
    eng::PlayerPrefs::SetInt(kVibrationKey, isVibrationEnabled ? 1 : 0);
    eng::PlayerPrefs::Save();
}

void VibrationManager::SetVibrationState(bool isVibrationEnabled) {
    StoreVibrationState(isVibrationEnabled);
}

void VibrationManager::InitializeToggle(bool defaultValue) {
    if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(defaultValue);
    SetSpriteAndColor(defaultValue);
    SwitchSlide::Jump(Look(), defaultValue);
}

void VibrationManager::SetSpriteAndColor(bool isOn) { SwitchSlide::SetSprites(Look(), isOn); }

void VibrationManager::AnimateToggle(bool isOn) {
    StartCoroutine(SwitchSlide::Run(Look(), isOn, animationDuration));
}

SwitchSlide::Look VibrationManager::Look() const {
    return {vibrationToggleBackgroundImage, vibrationToggleHandleImage, activeBackgroundSprite,
            inactiveBackgroundSprite,       activeHandleSprite,         inactiveHandleSprite};
}

}  // namespace game
