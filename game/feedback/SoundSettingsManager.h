#pragma once
// The music and sound-effect switches of the settings panel. At scene start it shows and applies
// the stored choices (the mixer's "SetMusic" and "SetSounds" at 0 dB when on, -80 dB when off);
// each flip slides the switch, applies and stores the new choice at once and clicks.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/feedback/SwitchSlide.h"

namespace eng {
class Toggle;
class AudioMixer;
class AudioSource;
class Image;
struct Sprite;
}  // namespace eng

namespace game {

class SoundSettingsManager : public eng::Behaviour {
  public:
    static constexpr const char* kMusicKey = "MusicEnabled";
    static constexpr const char* kSoundEffectsKey = "SoundEffectsEnabled";
    static constexpr const char* kMusicParameter = "SetMusic";
    static constexpr const char* kSoundsParameter = "SetSounds";
    static constexpr float kOnDb = 0;
    static constexpr float kOffDb = -80;

    // Editor data.
    eng::Ref<eng::Toggle> musicToggle;
    eng::Ref<eng::Toggle> soundEffectsToggle;
    eng::Ref<eng::AudioMixer> musicMixer;
    eng::Ref<eng::AudioMixer> sfxMixer;  // may be the same mixer
    eng::Ref<eng::AudioSource> clickBut;
    eng::Ref<eng::Image> musicToggleBackgroundImage;
    eng::Ref<eng::Image> musicToggleHandleImage;
    eng::Ref<eng::Image> soundEffectsToggleBackgroundImage;
    eng::Ref<eng::Image> soundEffectsToggleHandleImage;
    eng::Ref<eng::Image> imageSounds;
    eng::Ref<eng::Image> imageMusic;
    const eng::Sprite* activeBackgroundSprite = nullptr;
    const eng::Sprite* inactiveBackgroundSprite = nullptr;
    const eng::Sprite* activeHandleSprite = nullptr;
    const eng::Sprite* inactiveHandleSprite = nullptr;
    float animationDuration = 0.25f;
    const eng::Sprite* activeSoundSprite = nullptr;
    const eng::Sprite* inactiveSoundSprite = nullptr;
    const eng::Sprite* activeMusicSprite = nullptr;
    const eng::Sprite* inactiveMusicSprite = nullptr;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetMusicState(bool isMusicEnabled);
    void SetSoundEffectsState(bool areSoundEffectsEnabled);
    // `defaultValue` is the stored flag: the switch shows on exactly when it is 1.
    void InitializeToggle(eng::Toggle& toggle, int defaultValue,
                          eng::Ref<eng::Image> backgroundImage, eng::Ref<eng::Image> handleImage);
    void SetSpriteAndColor(bool isOn, eng::Ref<eng::Image> backgroundImage,
                           eng::Ref<eng::Image> handleImage);
    // Stops the slide in `slot`, if one runs, and starts the new one there.
    void AnimateToggle(bool isOn, eng::Ref<eng::Image> backgroundImage,
                       eng::Ref<eng::Image> handleImage, eng::Coroutine& slot);

  private:
    SwitchSlide::Look LookOf(eng::Ref<eng::Image> backgroundImage,
                             eng::Ref<eng::Image> handleImage) const;
    void OnMusicToggleChanged(bool isOn);
    void OnSoundEffectsToggleChanged(bool isOn);
    void PlayClick();

    eng::Coroutine musicSlide_;
    eng::Coroutine soundEffectsSlide_;
    eng::UiEvent<bool>::Id musicListener_ = 0;
    eng::UiEvent<bool>::Id soundEffectsListener_ = 0;
};

}  // namespace game
