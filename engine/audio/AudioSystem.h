#pragma once
// The voices that are sounding now, kept in game time so "is playing" holds headless too, and
// mixed into stereo samples for whichever device the front end opens. The device calls MixInto
// from its own thread; everything else runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class AudioSource;
struct AudioClip;

struct AudioVoice {
    uint64_t id = 0;
    uint64_t sourceId = 0;
    std::string sourcePath;
    std::string clipName;
    std::string recipe;
    float frequency = 0;
    float length = 0;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double startTime = 0;  // game time the clip started (moved on when a pause ends)
    double pausedAt = 0;
    float volume = 1;         // the source's volume, times a one-shot's scale
    std::string group;        // mixer group the source plays through
    float gain = 1;           // volume times the group's linear gain
    int64_t mixedFrames = 0;  // device position, advanced by MixInto
};

struct AudioPlayRecord {
    std::string source;  // path of the source's object
    std::string clip;
    bool oneShot = false;
    double time = 0;  // game time
};

class AudioSystem : public EngineSystem {
  public:
    // Starts a voice for `source` and logs the play; returns its id.
    uint64_t StartVoice(const AudioSource& source, const AudioClip& clip, bool oneShot, bool loop,
                        float volume);
    void StopVoice(uint64_t id);
    void SetVoicePaused(uint64_t id, bool paused);
    // Stops every voice of the source (its own clip and its one-shots); `count` adds one to the
    // stops when the source was sounding.
    void StopSource(const AudioSource& source, bool count);
    // Recomputes each voice's gain from its source volume and its mixer group.
    void RefreshGains();

    // A copy of the voices sounding now.
    std::vector<AudioVoice> Voices() const;
    size_t VoiceCount() const;

    // Writes `frames` interleaved stereo frames (2 floats each) of the current mix at
    // `sampleRate`, replacing the buffer's contents. Safe to call from the device's thread.
    void MixInto(float* stereo, int frames, int sampleRate);

    // The last kPlayLogSize plays, oldest first: a game runs for days and plays a sound every
    // few frames, so only the recent ones are kept; playCount() counts them all. stops() is how
    // many times a sounding source was stopped (by Stop or by deactivation).
    static constexpr size_t kPlayLogSize = 256;
    const std::deque<AudioPlayRecord>& plays() const { return plays_; }
    int64_t playCount() const { return playCount_; }
    int64_t stops() const { return stops_; }
    void ClearLog();

    // Drops voices whose clip has ended in game time or whose source is gone.
    void Animate(float dt) override;

  private:
    struct Entry {
        AudioVoice voice;
        const AudioSource* source = nullptr;
        std::shared_ptr<LifeToken> token;  // the source's; a dead one ends the voice
        float scale = 1;                   // a one-shot's own volume scale
    };
    static void UpdateGain(Entry& e);
    static bool Ended(const AudioVoice& v, double now);

    mutable std::mutex mutex_;
    std::vector<Entry> voices_;
    uint64_t nextId_ = 1;
    std::deque<AudioPlayRecord> plays_;
    int64_t playCount_ = 0;
    int64_t stops_ = 0;
};

}  // namespace eng
