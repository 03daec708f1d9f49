#pragma once
// The game's one vibration pulse and the stored vibration choice. The manager lives across scene
// loads: the first one created registers itself and a later copy removes its own object. It is
// the vibration switch of the scene it came with (the switch may be left out; the manager then
// only offers the pulse); the switches of later scenes follow the stored choice through their
// own VibrationSwitch.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/feedback/VibrationSwitch.h"

namespace game {

class VibrationManager : public VibrationSwitch {
  public:
    static constexpr const char* kVibrationKey = "VibrationEnabled";
    static constexpr int64_t kPulseMs = 50;

    static inline eng::Ref<VibrationManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One 50 ms pulse, unless the stored choice is off; only an Android phone really vibrates.
    // It reads the choice at every call and needs no live manager, so callers never stop on it.
    static void Vibrate();
    // True exactly when the stored value is 1 (absent counts as on).
    static bool IsVibrationEnabled();
    // Stores 1 or 0 and saves at once.
    static void StoreVibrationState(bool isVibrationEnabled);

    void SetVibrationState(bool isVibrationEnabled);
    void InitializeToggle(bool defaultValue);
    void SetSpriteAndColor(bool isOn);
    // Starts a slide and keeps no handle: a slide still running goes on beside the new one.
    void AnimateToggle(bool isOn);

  private:
    bool duplicate_ = false;
};

}  // namespace game
