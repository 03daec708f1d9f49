#pragma once
// A sound emitter on an object: its own clip (played, paused, stopped, optionally looping) and
// any number of overlapping one-shots. Playing is tracked in game time against the clip's
// length; an inactive object plays nothing, and deactivation stops everything.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

struct AudioClip;

class AudioSource : public Behaviour {
  public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays the clip whenever the object becomes active
    std::string output;        // mixer group ("Music", "Sounds"); empty plays at full volume

    // Starts the clip from its beginning (a playing clip restarts).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once on top of whatever this source plays; the source's own clip is
    // left alone.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1);

    // True while the clip (or a one-shot) is still sounding; false on an inactive object.
    bool isPlaying() const;
    // Seconds into the source's own clip.
    float time() const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct OneShot {
        const AudioClip* clip;
        double start;
    };
    bool CanPlay(const char* what) const;
    bool Sounding() const;  // in game time, whatever the object's state
    void StopAll();

    bool playing_ = false;
    bool paused_ = false;
    double start_ = 0;  // game time of Play, moved on by the time spent paused
    double pausedAt_ = 0;
    uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
