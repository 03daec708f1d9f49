#pragma once
// The vibration switch of a level's settings panel. The vibration manager outlives the scene it
// came from and keeps that scene's switch, so each level's own switch shows and stores the
// "VibrationEnabled" choice itself, the same way: it shows the stored state at scene start
// (writing nothing), and a flip stores the new state, slides (beside a slide still running) and
// clicks.
#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"
#include "game/feedback/SwitchSlide.h"

namespace eng {
class Toggle;
class AudioSource;
class Image;
struct Sprite;
}  // namespace eng

namespace game {

class VibrationSwitch : public eng::Behaviour {
  public:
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
    void Start() override;
    void OnDestroy() override;

  protected:
    // Shows `isOn` on the switch at once, storing nothing and notifying no one.
    void ShowState(bool isOn);
    // Starts a slide and keeps no handle: a slide still running goes on beside the new one.
    void Slide(bool isOn);
    SwitchSlide::Look Look() const;

  private:
    void OnToggleChanged(bool isOn);

    eng::UiEvent<bool>::Id listener_ = 0;
};

}  // namespace game
