/*
 * Registers a single instance and keeps the vibration choice in the preferences. The static
 * methods work from the preferences alone, so VibrationSwitch can call them without an instance.
 * Awake has to run before Start, because it marks a duplicate whose switch Start must leave
 * unconnected.
 */
#include "game/feedback/VibrationManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Vibrator.h"

namespace game {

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
    // Skipping the base Start means no listener is added, so the base OnDestroy has none to
    // remove.
    if (duplicate_ || !vibrationToggle) return;
    VibrationSwitch::Start();
}

void VibrationManager::OnDestroy() {
    VibrationSwitch::OnDestroy();
    // Only the registered instance clears the slot; a duplicate going away must leave the first
    // one registered.
    if (Instance.get() == this) Instance.reset();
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

void VibrationManager::InitializeToggle(bool defaultValue) { ShowState(defaultValue); }

void VibrationManager::SetSpriteAndColor(bool isOn) { SwitchSlide::SetSprites(Look(), isOn); }

void VibrationManager::AnimateToggle(bool isOn) { Slide(isOn); }

}  // namespace game
