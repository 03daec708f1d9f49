#pragma once
// A prepared animation on an object: an ordered list of timed steps (tweens, activation, sound)
// that may pause at a hold step, run `repeat` times over in one play. Panels open with Play and
// close with Resume, whose second half usually ends by deactivating them. It runs on game time,
// ticked by the FeedbackSystem.
#include <cstddef>
#include <vector>

#include "engine/anim/FeedbackStep.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class FeedbackSequence : public Behaviour {
  public:
    enum class State { Idle, Playing, Held, Done };

    // A pass is one run through `steps`; a squash that goes on while a dish cooks is two steps
    // and a number of passes. Counts below one mean one pass; the cap keeps a file from making
    // one frame run steps without time endlessly.
    static constexpr int kMaxRepeat = 10000;

    std::vector<FeedbackStep> steps;
    int repeat = 1;
    bool playOnEnable = false;  // for effects that play (and often remove themselves) on showing

    // From the first step, up to the first hold or the end; a playing sequence restarts.
    // Steps without delay act at once, in this call.
    void Play();
    // Goes on past the hold it waits at. Asked while the first half still runs, the coming hold
    // is passed straight through, so a panel closed during its opening still closes. Otherwise
    // nothing happens (a closed panel stays closed).
    void Resume();
    // Halts where it is; tweened values stay as they are.
    void Stop();

    // Every step's delay plus duration, times the passes: how long a full play takes with no
    // hold waiting.
    float TotalDuration() const;
    int Passes() const;
    State state() const { return state_; }
    size_t currentStep() const { return index_; }
    int currentPass() const { return pass_; }

    // How often each was asked, for tests and debug dumps.
    int playCount() const { return plays_; }
    int resumeCount() const { return resumes_; }
    int stopCount() const { return stops_; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame of game time; a play started or resumed in this frame waits for the next one,
    // so it lasts exactly its duration in game time.
    void Tick(float dt);

  private:
    enum class Phase { Delay, Act };
    void Advance(float dt);
    bool BeginAct(FeedbackStep& s);  // false when the play stops or waits here
    void Apply(const FeedbackStep& s, float progress);
    GameObject& TargetOf(const FeedbackStep& s) const;
    bool IsSelfOrAncestor(const GameObject& go) const;
    void Register();
    void Warn(const FeedbackStep& s, const char* what);

    State state_ = State::Idle;
    Phase phase_ = Phase::Delay;
    size_t index_ = 0;
    int pass_ = 0;
    float elapsed_ = 0;
    int startedFrame_ = -1;
    bool resumePending_ = false;
    bool endingBySelf_ = false;
    bool warned_ = false;
    bool noSystemReported_ = false;
    Vec3 startVec_{};
    Color startColor_{};
    float startValue_ = 0;
    int plays_ = 0;
    int resumes_ = 0;
    int stops_ = 0;
};

}  // namespace eng
