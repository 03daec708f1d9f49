#pragma once
// A mixer: named output groups whose volumes are exposed parameters in decibels. Sources name
// the group they play through; 0 dB is full volume and -80 dB or lower is silence.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace eng {

class AudioMixer : public Component {
  public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();
    ~AudioMixer() override;

    // By default a mixer has "Music" (exposed as "SetMusic") and "Sounds" ("SetSounds") at 0 dB.
    std::vector<AudioMixerGroup> groups;

    // False, and nothing changes, when no group exposes `parameter`.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;
    std::optional<float> GetFloat(std::string_view parameter) const;

    // 10^(dB/20); exactly 0 at -80 dB and below, and never louder than +20 dB.
    static float LinearGain(float dB);
    // The volume in dB of the first live mixer's group called `group`; none when no mixer has it.
    static std::optional<float> GroupVolume(std::string_view group);

    void Fields(FieldVisitor& v) override;

  private:
    // Live mixers, so the audio system can resolve a source's group without a scene search.
    static inline std::vector<AudioMixer*> live_;
};

}  // namespace eng
