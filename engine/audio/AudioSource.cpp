/*
 * Keeps its own record of what plays, in game time, beside the voices it starts in the audio
 * system. Play, Pause and Stop change both; isPlaying and time read only the record, so they give
 * the same answers when there is no audio system. voice_ names the voice of the source's own clip,
 * while one-shots are recorded without a voice id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
AudioSystem* System() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}
}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource on '") + gameObject().Path() + "' is not active; " +
                      what + " plays nothing");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioSystem* audio = System();
    // The old voice goes first, or a restart would sound on top of it. This happens even when
    // `clip` is null, so Play without a clip ends the earlier one.
    if (voice_ && audio) audio->StopVoice(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    if (!clip) return;
    playing_ = true;
    start_ = Time::timeAsDouble();
    if (audio) voice_ = audio->StartVoice(*this, *clip, false, loop, 1.0f);
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::StopAll() {
    // Called from OnDisable too, when the object already reads as inactive.
    bool sounding = Sounding() || (playing_ && paused_);
    // Cleared only after `sounding` was worked out from these same fields. A paused clip counts as
    // sounding there, so stopping it is counted as a stop.
    playing_ = false;
    paused_ = false;
    voice_ = 0;
    oneShots_.clear();
    // Removes voices by source, which also reaches the one-shots.
    if (AudioSystem* audio = System()) audio->StopSource(*this, sounding);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::timeAsDouble();
    // Only the clip's own voice is paused; one-shots play on.
    if (AudioSystem* audio = System(); audio && voice_) audio->SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Shifts the start by the pause. Started at 10, paused at 12, resumed at 15: start_ becomes 13
    // and time() goes on from 2.
    start_ += Time::timeAsDouble() - pausedAt_;
    if (AudioSystem* audio = System(); audio && voice_) audio->SetVoicePaused(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip || !CanPlay("PlayOneShot")) return;
    double now = Time::timeAsDouble();
    // Finished one-shots are dropped here, so the list does not grow with every play.
    std::erase_if(oneShots_, [now](const OneShot& s) { return now - s.start >= s.clip->length; });
    oneShots_.push_back({oneShotClip, now});
    if (AudioSystem* audio = System())
        audio->StartVoice(*this, *oneShotClip, true, false, volumeScale);
}

float AudioSource::time() const {
    if (!playing_ || !clip) return 0;
    double now = paused_ ? pausedAt_ : Time::timeAsDouble();
    double t = now - start_;
    // A 2-second loop that started 5 seconds ago is at 1.
    if (loop && clip->length > 0)
        return static_cast<float>(std::fmod(t, static_cast<double>(clip->length)));
    // playing_ stays true after a clip runs out, so the time rests at the clip's length.
    return static_cast<float>(std::min(t, static_cast<double>(clip->length)));
}

bool AudioSource::isPlaying() const { return IsAlive() && isActiveAndEnabled() && Sounding(); }

bool AudioSource::Sounding() const {
    double now = Time::timeAsDouble();
    // The elapsed time, not playing_, tells when a clip has ended. A loop of zero length never
    // sounds.
    if (playing_ && !paused_ && clip && (loop ? clip->length > 0 : now - start_ < clip->length))
        return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [now](const OneShot& s) { return now - s.start < s.clip->length; });
}

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("output", output);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopAll(); }

// A repeated StopAll finds nothing sounding, so it is not counted as another stop.
void AudioSource::OnDestroy() { StopAll(); }

}  // namespace eng
