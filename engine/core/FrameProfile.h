#pragma once
// Where each frame's time goes. The engine times every stage of its frame into this one record,
// which keeps the latest frame, the mean and the worst of each stage; `--profile` prints it and
// the benchmarks read it. It is off until switched on, and then a change of stage costs one clock
// read. Stages that run inside another (the draw list inside the render phase, saves inside
// Update) count apart from the stage they interrupt, so the stages of a frame add up to it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

enum class FrameStage : uint8_t {
    Input,          // time advances, input is sampled
    MainThread,     // main-thread posts, real-time delays, workers finishing between frames
    PointerEvents,  // interface and collider events
    Starts,
    Update,
    DelayedCalls,
    Routines,
    Animation,  // tweens, animation and sound
    LateUpdate,
    DrawList,
    Painting,  // the rest of the render phase and the end-of-frame systems
    Destroys,
    SceneLoad,
    Saves,
    Count
};

class FrameProfile {
  public:
    static constexpr size_t kStages = static_cast<size_t>(FrameStage::Count);
    struct Figures {
        double lastMicros = 0;  // in the latest frame
        double totalMicros = 0;
        double worstMicros = 0;  // in any one frame
    };

    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Forgets every frame measured so far.
    void Reset();

    // The frame driver's calls: a frame opens in its first stage, moves from stage to stage and
    // closes. Time measured outside a frame (a draw list built between frames) joins the next one.
    void BeginFrame(FrameStage first) {
        if (enabled_) BeginFrameSlow(first);
    }
    void Switch(FrameStage next) {
        if (enabled_) SwitchSlow(next);
    }
    void EndFrame() {
        if (enabled_) EndFrameSlow();
    }
    // A stage inside whatever runs now; Leave goes back to it.
    void Enter(FrameStage s) {
        if (enabled_) Push(s);
    }
    void Leave() {
        if (enabled_) Pop();
    }

    uint64_t frames() const { return frames_; }
    const Figures& stage(FrameStage s) const { return stages_[static_cast<size_t>(s)]; }
    const Figures& frame() const { return frame_; }  // the whole frame, all stages together
    double MeanMicros(FrameStage s) const;
    double MeanFrameMicros() const;
    static const char* StageName(FrameStage s);
    // One line per stage with its mean and worst per frame, then the whole frame.
    std::string Table() const;

    // The current engine's profile while it is on and the caller is the thread that runs its
    // frames, else null: for the stages timed outside the frame driver (saves, draw lists).
    static FrameProfile* Active();

  private:
    void BeginFrameSlow(FrameStage first);
    void Push(FrameStage s);
    void Pop();
    void SwitchSlow(FrameStage next);
    void EndFrameSlow();
    void Charge(int64_t now);  // the time since the last mark goes to the innermost stage

    static constexpr int kDepth = 8;
    bool enabled_ = false;
    int depth_ = 0;
    std::array<FrameStage, kDepth> open_{};
    int64_t mark_ = 0;  // nanoseconds
    std::array<int64_t, kStages> pending_{};
    std::array<Figures, kStages> stages_{};
    Figures frame_;
    uint64_t frames_ = 0;
};

// Times what runs while it lives as stage `s` of the current engine's profile, when that is on.
class ProfileScope {
  public:
    explicit ProfileScope(FrameStage s) : profile_(FrameProfile::Active()) {
        if (profile_) profile_->Enter(s);
    }
    ~ProfileScope() {
        if (profile_) profile_->Leave();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

  private:
    FrameProfile* profile_;
};

}  // namespace eng
