/*
 * Stores group volumes in decibels and turns them into gains. The constructor and destructor keep
 * live_ current, which lets GroupVolume answer without being given a mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

AudioMixer::AudioMixer() {
    groups = {{"Music", "SetMusic", 0.0f}, {"Sounds", "SetSounds", 0.0f}};
    live_.push_back(this);
}

AudioMixer::~AudioMixer() { std::erase(live_, this); }

// Sets every group that exposes the parameter, whereas GetFloat reads the first.
bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    bool found = false;
    for (auto& g : groups)
        if (g.volumeParameter == parameter) {
            g.volume = dB;
            found = true;
        }
    // Voices already sounding follow the new volume at once, not at the next frame.
    if (found)
        if (Engine* e = Engine::TryCurrent())
            if (auto* audio = e->GetSystem<AudioSystem>()) audio->RefreshGains();
    return found;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    for (auto& g : groups)
        if (g.volumeParameter == parameter) {
            dB = g.volume;
            return true;
        }
    return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    float v = 0;
    if (!GetFloat(parameter, v)) return std::nullopt;
    return v;
}

float AudioMixer::LinearGain(float dB) {
    if (!(dB > kSilentDb)) return 0.0f;  // NaN is silent too
    // -20 dB gives 0.1; 30 dB is cut to 20 and gives 10.
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

std::optional<float> AudioMixer::GroupVolume(std::string_view group) {
    // Mixers are asked in order of construction, so the oldest live one with the group decides.
    for (AudioMixer* m : live_) {
        // A mixer stays listed until its destructor runs, which may be after it stops being alive.
        if (!m->IsAlive()) continue;
        for (auto& g : m->groups)
            if (g.name == group) return g.volume;
    }
    return std::nullopt;
}

void AudioMixer::Fields(FieldVisitor& v) { v.Field("groups", groups); }

}  // namespace eng
