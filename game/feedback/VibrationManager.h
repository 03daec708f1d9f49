#pragma once
// The game's one vibration pulse and the stored vibration choice. The manager lives across scene
// loads: the first one created registers itself and a later copy removes its own object. It
// keeps the switch of the scene it came with (if any); the switches of later scenes follow the
// stored choice through VibrationSwitch.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/feedback/SwitchSlide.h"

namespace eng {
class Toggle;
class AudioSource;
class Image;
struct Sprite;
}  // namespace eng

namespace game {

class VibrationManager : public eng::Behaviour {
  public:
    static constexpr const char* kVibrationKey = "VibrationEnabled";
    static constexpr int64_t kPulseMs = 50;

    static inline eng::Ref<VibrationManager> Instance;

    // Editor data; the switch may be left out (the manager then only offers the pulse).
    eng::Ref<eng::Toggle> vibrationToggle;
    eng::Ref<eng::Image> vibrationToggleBackgroundImage;
    eng::Ref<eng::Image> vibrationToggleHandleImage;
    eng::Ref<eng::AudioSource> clickBut;
    const eng::Sprite* activeBackgroundSprite = nullptr;
    const eng::Sprite* inactiveBackgroundSprite = nullptr;
    const eng::Sprite* activeHandleSprite = nullptr;
    const eng::Sprite* inactiveHandleSprite = nullptr;
    float animationDuration = 0.25f;

    void Fields(eng::FieldVisitor& v) override;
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
    SwitchSlide::Look Look() const;
    void OnToggleChanged(bool isOn);

    bool duplicate_ = false;
    eng::UiEvent<bool>::Id listener_ = 0;
};

}  // namespace game
