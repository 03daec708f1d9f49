#pragma once
// The scene's pool of one-shot sound sources, for sounds that may overlap themselves (opening a
// box, taking a coin). A sound plays on the first free source, which is switched off again when
// its clip has played; the pool grows by one when every source plays and never shrinks.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class ClickSoundPrefabsManager : public eng::Behaviour {
  public:
    // The scene's pool; a second one in the same scene removes its own object.
    static inline eng::Ref<ClickSoundPrefabsManager> InstanceSoundBoxManager;

    // Editor data.
    eng::Ref<eng::GameObject> audioSourcePrefab;  // a template object carrying an audio source
    int32_t initialSourceCount = 3;
    const eng::AudioClip* openBoxClip = nullptr;
    const eng::AudioClip* takeCoinClip = nullptr;

    // In creation order; each lives on its own copy of the template, under this object, active
    // exactly while it is handed out.
    std::vector<eng::Ref<eng::AudioSource>> audioSources;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaySound(const eng::AudioClip* clip);
    void PlayOpenBoxClip();
    void PlayTakeCoinClip();
    eng::AudioSource* CreateNewAudioSource();
    eng::AudioSource* GetAvailableAudioSource() const;

  private:
    eng::Routine ReleaseAfter(eng::Ref<eng::AudioSource> source, uint64_t play, float seconds);
    size_t IndexOf(const eng::AudioSource* source) const;

    bool duplicate_ = false;
    // The latest play handed to each pooled source, in the order of audioSources; a release
    // only switches its source off while its own play is still the latest.
    std::vector<uint64_t> latestPlay_;
    uint64_t nextPlay_ = 1;
};

}  // namespace game
