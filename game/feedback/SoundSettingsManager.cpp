/*
 * Keeps the mixer level, the stored flag and the pictures in step, once for music and once for
 * sound effects. Start reads both flags, shows and applies them, and only then listens to the
 * toggles. After that, a flip starts the slide, calls SetMusicState or SetSoundEffectsState and
 * plays the click. The two switches share sprites, slide duration and helpers, but each has its
 * own listener id and coroutine slot.
 */
#include "game/feedback/SoundSettingsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// A missing mixer or parameter costs only a warning; the callers still store the choice and change
// the icon.
void SetVolume(const eng::Ref<eng::AudioMixer>& mixer, const char* parameter, bool on) {
    const float dB = on ? SoundSettingsManager::kOnDb : SoundSettingsManager::kOffDb;
    if (!mixer) {
        eng::Debug::LogWarning(std::string("SoundSettingsManager: no mixer for \"") + parameter +
                               "\".");
        return;
    }
    if (!mixer->SetFloat(parameter, dB))
        eng::Debug::LogWarning(std::string("SoundSettingsManager: the mixer exposes no \"") +
                               parameter + "\".");
}

void Store(const char* key, bool on) {
    eng::PlayerPrefs::SetInt(key, on ? 1 : 0);
    eng::PlayerPrefs::Save();
}

}  // namespace

void SoundSettingsManager::Fields(eng::FieldVisitor& v) {
    v.Field("musicToggle", musicToggle);
    v.Field("soundEffectsToggle", soundEffectsToggle);
    v.Field("musicMixer", musicMixer);
    v.Field("sfxMixer", sfxMixer);
    v.Field("clickBut", clickBut);
    v.Field("musicToggleBackgroundImage", musicToggleBackgroundImage);
    v.Field("musicToggleHandleImage", musicToggleHandleImage);
    v.Field("soundEffectsToggleBackgroundImage", soundEffectsToggleBackgroundImage);
    v.Field("soundEffectsToggleHandleImage", soundEffectsToggleHandleImage);
    v.Field("imageSounds", imageSounds);
    v.Field("imageMusic", imageMusic);
    v.Field("activeBackgroundSprite", activeBackgroundSprite);
    v.Field("inactiveBackgroundSprite", inactiveBackgroundSprite);
    v.Field("activeHandleSprite", activeHandleSprite);
    v.Field("inactiveHandleSprite", inactiveHandleSprite);
    v.Field("animationDuration", animationDuration);
    v.Field("activeSoundSprite", activeSoundSprite);
    v.Field("inactiveSoundSprite", inactiveSoundSprite);
    v.Field("activeMusicSprite", activeMusicSprite);
    v.Field("inactiveMusicSprite", inactiveMusicSprite);
}

void SoundSettingsManager::Start() {
    // A key that was never stored counts as on. Any value other than 1 counts as off, so a stored
    // 2 shows off and is rewritten as 0.
    const int music = eng::PlayerPrefs::GetInt(kMusicKey, 1);
    const int effects = eng::PlayerPrefs::GetInt(kSoundEffectsKey, 1);

    if (musicToggle)
        InitializeToggle(*musicToggle, music, musicToggleBackgroundImage, musicToggleHandleImage);
    if (soundEffectsToggle)
        InitializeToggle(*soundEffectsToggle, effects, soundEffectsToggleBackgroundImage,
                         soundEffectsToggleHandleImage);
    if (imageMusic) imageMusic->sprite = music == 1 ? activeMusicSprite : inactiveMusicSprite;
    if (imageSounds) imageSounds->sprite = effects == 1 ? activeSoundSprite : inactiveSoundSprite;

    // Rewrites both keys as 1 or 0, so a stray stored value settles at scene start.
    SetMusicState(music == 1);
    // Both states are applied even when a toggle is not assigned, so the stored volumes do not
    // depend on the switches being there.
    SetSoundEffectsState(effects == 1);

    // Only now, so that showing the stored state neither clicks nor slides.
    if (musicToggle)
        musicListener_ =
            musicToggle->onValueChanged.AddListener([this](bool on) { OnMusicToggleChanged(on); });
    if (soundEffectsToggle)
        soundEffectsListener_ = soundEffectsToggle->onValueChanged.AddListener(
            [this](bool on) { OnSoundEffectsToggleChanged(on); });
}

void SoundSettingsManager::OnDestroy() {
    // An id of 0 stands for no listener, as when Start never ran.
    if (musicToggle && musicListener_) musicToggle->onValueChanged.RemoveListener(musicListener_);
    if (soundEffectsToggle && soundEffectsListener_)
        soundEffectsToggle->onValueChanged.RemoveListener(soundEffectsListener_);
}

void SoundSettingsManager::OnMusicToggleChanged(bool isOn) {
    AnimateToggle(isOn, musicToggleBackgroundImage, musicToggleHandleImage, musicSlide_);
    SetMusicState(isOn);
    PlayClick();
}

void SoundSettingsManager::OnSoundEffectsToggleChanged(bool isOn) {
    AnimateToggle(isOn, soundEffectsToggleBackgroundImage, soundEffectsToggleHandleImage,
                  soundEffectsSlide_);
    SetSoundEffectsState(isOn);
    // Comes after the mixer has its new level, so a click routed through that mixer is heard with
    // the new setting.
    PlayClick();
}

void SoundSettingsManager::PlayClick() {
    if (clickBut) clickBut->Play();
}

// Leaves the toggle and its handle alone: a direct call changes volume, stored flag and icon while
// the switch keeps its position.
void SoundSettingsManager::SetMusicState(bool isMusicEnabled) {
    SetVolume(musicMixer, kMusicParameter, isMusicEnabled);
    Store(kMusicKey, isMusicEnabled);
    if (imageMusic) imageMusic->sprite = isMusicEnabled ? activeMusicSprite : inactiveMusicSprite;
}

void SoundSettingsManager::SetSoundEffectsState(bool areSoundEffectsEnabled) {
    SetVolume(sfxMixer, kSoundsParameter, areSoundEffectsEnabled);
    Store(kSoundEffectsKey, areSoundEffectsEnabled);
    if (imageSounds)
        imageSounds->sprite = areSoundEffectsEnabled ? activeSoundSprite : inactiveSoundSprite;
}

void SoundSettingsManager::InitializeToggle(eng::Toggle& toggle, int defaultValue,
                                            eng::Ref<eng::Image> backgroundImage,
                                            eng::Ref<eng::Image> handleImage) {
    const bool isOn = defaultValue == 1;
    // No listener hears of this change, so the sprites and the handle position have to be set here
    // as well.
    toggle.SetIsOnWithoutNotify(isOn);
    SetSpriteAndColor(isOn, backgroundImage, handleImage);
    SwitchSlide::Jump(LookOf(backgroundImage, handleImage), isOn);
}

void SoundSettingsManager::SetSpriteAndColor(bool isOn, eng::Ref<eng::Image> backgroundImage,
                                             eng::Ref<eng::Image> handleImage) {
    // Swaps the two sprites only; no colour changes and the handle does not move.
    SwitchSlide::SetSprites(LookOf(backgroundImage, handleImage), isOn);
}

void SoundSettingsManager::AnimateToggle(bool isOn, eng::Ref<eng::Image> backgroundImage,
                                         eng::Ref<eng::Image> handleImage, eng::Coroutine& slot) {
    // Two running slides would both write the handle's position each frame. The new one starts
    // from wherever the stopped one left the handle.
    if (slot.IsRunning()) StopCoroutine(slot);
    // Run takes its Look by value, so the coroutine keeps its own copy of this temporary across
    // frames.
    slot = StartCoroutine(
        SwitchSlide::Run(LookOf(backgroundImage, handleImage), isOn, animationDuration));
}

SwitchSlide::Look SoundSettingsManager::LookOf(eng::Ref<eng::Image> backgroundImage,
                                               eng::Ref<eng::Image> handleImage) const {
    // Filled by position, so the order must match the fields of SwitchSlide::Look; the four sprite
    // pointers share one type, and swapping two of them would still compile.
    return {std::move(backgroundImage), std::move(handleImage), activeBackgroundSprite,
            inactiveBackgroundSprite,   activeHandleSprite,     inactiveHandleSprite};
}

}  // namespace game
