/*
 * Plays a clip on a pooled source that is not playing, or on a new one, and starts a coroutine
 * that switches the source off after the clip's length. audioSources and latestPlay_ run in
 * parallel and must grow together, since an index found in one is used in the other. Awake claims
 * the shared instance, and Start then fills the pool.
 */
#include "game/feedback/ClickSoundPrefabsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace game {

void ClickSoundPrefabsManager::Fields(eng::FieldVisitor& v) {
    v.Field("audioSourcePrefab", audioSourcePrefab);
    v.Field("initialSourceCount", initialSourceCount);
    v.Field("openBoxClip", openBoxClip);
    v.Field("takeCoinClip", takeCoinClip);
}

void ClickSoundPrefabsManager::Awake() {
    if (InstanceSoundBoxManager && InstanceSoundBoxManager.get() != this) {
        // Tells Start not to fill a pool on an object already given up for destruction.
        duplicate_ = true;
        eng::Destroy(&gameObject());
        return;
    }
    InstanceSoundBoxManager = this;
}

void ClickSoundPrefabsManager::Start() {
    if (duplicate_) return;
    for (int32_t i = 0; i < initialSourceCount; ++i) CreateNewAudioSource();
}

void ClickSoundPrefabsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the pool that stays.
    if (InstanceSoundBoxManager.get() == this) InstanceSoundBoxManager.reset();
}

eng::AudioSource* ClickSoundPrefabsManager::CreateNewAudioSource() {
    if (!audioSourcePrefab) {
        eng::Debug::LogError(
            "ClickSoundPrefabsManager: the sound source template is not assigned.");
        return nullptr;
    }
    eng::GameObject& copy = eng::Instantiate(*audioSourcePrefab, &transform());
    eng::AudioSource* source = copy.GetComponent<eng::AudioSource>();
    copy.SetActive(false);
    if (!source) {
        eng::Debug::LogError(
            "ClickSoundPrefabsManager: the sound source template has no AudioSource.");
        eng::Destroy(&copy);
        return nullptr;
    }
    // Both lists grow here, only after the source is known to exist. The 0 means never handed out:
    // play numbers start at 1, so no release can match it.
    audioSources.emplace_back(source);
    latestPlay_.push_back(0);
    return source;
}

eng::AudioSource* ClickSoundPrefabsManager::GetAvailableAudioSource() const {
    // A source on a switched-off copy counts as free.
    for (const auto& source : audioSources)
        if (eng::AudioSource* s = source.get(); s && !s->isPlaying()) return s;
    return nullptr;
}

void ClickSoundPrefabsManager::PlaySound(const eng::AudioClip* clip) {
    if (!clip) {
        eng::Debug::LogWarning("ClickSoundPrefabsManager: no clip to play.");
        return;
    }
    eng::AudioSource* source = GetAvailableAudioSource();
    if (!source) source = CreateNewAudioSource();
    if (!source) return;
    source->clip = clip;
    source->gameObject().SetActive(true);
    source->Play();
    // If play 4 has ended and its source is taken for play 5 before the release of 4 runs,
    // latestPlay_ holds 5; that release sees 5 instead of 4 and leaves the source on.
    const uint64_t play = nextPlay_++;
    latestPlay_[IndexOf(source)] = play;  // always a source of the pool
    StartCoroutine(ReleaseAfter(eng::Ref<eng::AudioSource>(source), play, clip->length));
}

void ClickSoundPrefabsManager::PlayOpenBoxClip() { PlaySound(openBoxClip); }

void ClickSoundPrefabsManager::PlayTakeCoinClip() { PlaySound(takeCoinClip); }

eng::Routine ClickSoundPrefabsManager::ReleaseAfter(eng::Ref<eng::AudioSource> source,
                                                    uint64_t play, float seconds) {
    co_await eng::WaitForSeconds{seconds};
    // Looked up again after the wait, as the source may have been destroyed meanwhile.
    eng::AudioSource* s = source.get();
    // Handed out again meanwhile: the newer play's own release switches it off.
    if (!s || IndexOf(s) >= latestPlay_.size() || latestPlay_[IndexOf(s)] != play) co_return;
    s->gameObject().SetActive(false);
}

size_t ClickSoundPrefabsManager::IndexOf(const eng::AudioSource* source) const {
    for (size_t i = 0; i < audioSources.size(); ++i)
        if (audioSources[i].get() == source) return i;
    // The list's size means not found, so callers must check the range before indexing
    // latestPlay_.
    return audioSources.size();
}

}  // namespace game
