/*
 * Keeps the list of sounding voices, follows their sources and mixes them into a stereo buffer.
 * StartVoice copies what the mix needs from the source and clip, Animate drops ended voices and
 * refreshes gains, and MixInto reads the copies. These methods share voices_ and reach it under
 * mutex_. A voice's life is measured in game time, but its place in the waveform is counted in
 * mixed frames.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

// Gain is source volume times play scale times group gain: 0.5 * 1 * 0.1 = 0.05 for a group at -20
// dB. The caller holds mutex_ if the entry is already in voices_.
void AudioSystem::UpdateGain(Entry& e) {
    // The token tells whether the source may still be read; once it is gone the last volume stays.
    if (e.token && e.token->alive && e.source) e.voice.volume = e.source->volume * e.scale;
    float groupDb = 0;
    // A source with no group, or with one that no mixer has, plays at 0 dB.
    if (!e.voice.group.empty())
        if (auto v = AudioMixer::GroupVolume(e.voice.group)) groupDb = *v;
    e.voice.gain = std::max(0.0f, e.voice.volume) * AudioMixer::LinearGain(groupDb);
}

bool AudioSystem::Ended(const AudioVoice& v, double now) {
    // A loop ends only if it has no length.
    if (v.loop) return v.length <= 0;
    // A pause freezes the elapsed time, so a paused voice does not run out.
    double elapsed = (v.paused ? v.pausedAt : now) - v.startTime;
    return elapsed >= v.length;
}

uint64_t AudioSystem::StartVoice(const AudioSource& source, const AudioClip& clip, bool oneShot,
                                 bool loop, float volume) {
    Entry e;
    e.source = &source;
    e.token = source.Token();
    e.scale = volume;
    AudioVoice& v = e.voice;
    v.sourceId = source.InstanceId();
    v.sourcePath = source.gameObject().Path();
    v.clipName = clip.name;
    v.recipe = clip.recipe;
    v.frequency = clip.frequency;
    v.length = clip.length;
    v.loop = loop;
    v.oneShot = oneShot;
    v.startTime = Time::timeAsDouble();
    v.group = source.output;
    // Done before the voice joins the list, so its first mix already has the right gain.
    UpdateGain(e);
    // The log drops its oldest entry when full, while playCount_ goes on counting.
    if (plays_.size() == kPlayLogSize) plays_.pop_front();
    plays_.push_back({v.sourcePath, v.clipName, oneShot, v.startTime});
    ++playCount_;
    std::lock_guard lock(mutex_);
    // `v` refers into `e`, so the id must be set before `e` is moved; afterwards it is read back
    // from the stored entry.
    v.id = nextId_++;
    voices_.push_back(std::move(e));
    return voices_.back().voice.id;
}

void AudioSystem::StopVoice(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Entry& e) { return e.voice.id == id; });
}

void AudioSystem::SetVoicePaused(uint64_t id, bool paused) {
    double now = Time::timeAsDouble();
    std::lock_guard lock(mutex_);
    for (auto& e : voices_) {
        // Repeating the same state must do nothing: a second pause would overwrite pausedAt, and a
        // second resume would shift startTime again.
        if (e.voice.id != id || e.voice.paused == paused) continue;
        e.voice.paused = paused;
        if (paused)
            e.voice.pausedAt = now;
        else
            e.voice.startTime += now - e.voice.pausedAt;
    }
}

void AudioSystem::StopSource(const AudioSource& source, bool count) {
    if (count) ++stops_;
    uint64_t id = source.InstanceId();
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Entry& e) { return e.voice.sourceId == id; });
}

void AudioSystem::RefreshGains() {
    std::lock_guard lock(mutex_);
    for (auto& e : voices_) UpdateGain(e);
}

// Returns copies, so the caller can read them without holding the lock.
std::vector<AudioVoice> AudioSystem::Voices() const {
    std::lock_guard lock(mutex_);
    std::vector<AudioVoice> out;
    out.reserve(voices_.size());
    for (auto& e : voices_) out.push_back(e.voice);
    return out;
}

size_t AudioSystem::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioSystem::ClearLog() {
    plays_.clear();
    playCount_ = 0;
    stops_ = 0;
}

void AudioSystem::Animate(float /*dt*/) {
    double now = Time::timeAsDouble();
    std::lock_guard lock(mutex_);
    // Voices whose source is gone are removed along with the ended ones, before the gains are
    // refreshed.
    std::erase_if(voices_, [now](const Entry& e) {
        return !(e.token && e.token->alive) || Ended(e.voice, now);
    });
    // Source volumes may have been changed by game code this frame.
    for (auto& e : voices_) UpdateGain(e);
}

void AudioSystem::MixInto(float* stereo, int frames, int sampleRate) {
    if (!stereo || frames <= 0) return;
    // Two floats per frame, left then right. Clearing comes before the sample rate test, so a bad
    // rate yields silence and not old buffer contents.
    std::fill(stereo, stereo + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto& e : voices_) {
        AudioVoice& v = e.voice;
        // A skipped voice keeps its mixedFrames and later goes on from the same place in its
        // waveform.
        if (v.paused || v.gain <= 0.0f) continue;
        for (int i = 0; i < frames; ++i) {
            // Counting frames keeps the waveform continuous from one buffer to the next. At 48000
            // Hz, 24000 mixed frames put the next sample at 0.5 s.
            double t = static_cast<double>(v.mixedFrames + i) / sampleRate;
            if (v.loop && v.length > 0) t = std::fmod(t, static_cast<double>(v.length));
            float s = ClipSynthesizer::Sample(v.recipe, v.frequency, v.length, t) * v.gain;
            stereo[2 * i] += s;
            stereo[2 * i + 1] += s;
        }
        v.mixedFrames += frames;
    }
    // Clamped once all voices are summed: 0.7 + 0.6 becomes 1. Clamping after each voice would
    // make the result depend on their order.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace eng
