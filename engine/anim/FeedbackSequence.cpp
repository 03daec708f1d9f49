/*
 * Plays a list of steps as a small state machine. Play and Resume register the sequence and call
 * Advance with no time, and Tick later feeds it the frame's time. Advance takes each step through
 * its Delay and Act phases: BeginAct does the one-time work or records where a tween starts, and
 * Apply writes the tween's value. A step can change state_ by what it does to its target, so
 * Advance looks at it again after acting.
 */
#include "engine/anim/FeedbackSequence.h"

#include <algorithm>

#include "engine/anim/FeedbackSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/IColorTarget.h"
#include "engine/core/IFillTarget.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void FeedbackSequence::Play() {
    // Counted before the active check, so a refused play shows in the count too.
    ++plays_;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Feedback sequence on '" + gameObject().Path() +
                          "' cannot play while its object is inactive");
        return;
    }
    index_ = 0;
    pass_ = 0;
    phase_ = Phase::Delay;
    elapsed_ = 0;
    resumePending_ = false;
    warned_ = false;
    state_ = State::Playing;
    // Tick skips this frame; otherwise a play started before the system's turn would lose one
    // frame's time from its first step.
    startedFrame_ = Time::frameCount();
    Register();
    Advance(0);
}

void FeedbackSequence::Resume() {
    ++resumes_;
    if (state_ == State::Playing) {
        // A single flag, so several requests during the first half let the play through one hold,
        // not several.
        resumePending_ = true;
        return;
    }
    if (state_ != State::Held) return;
    state_ = State::Playing;
    startedFrame_ = Time::frameCount();
    Register();
    Advance(0);
}

void FeedbackSequence::Stop() {
    ++stops_;
    resumePending_ = false;
    // A finished sequence stays Done. Since Resume goes on only from Held, a stopped play can only
    // be started again from the first step.
    if (state_ == State::Playing || state_ == State::Held) state_ = State::Idle;
}

float FeedbackSequence::TotalDuration() const {
    float pass = 0;
    for (auto& s : steps) pass += s.Length();
    return pass * static_cast<float>(Passes());
}

int FeedbackSequence::Passes() const { return std::clamp(repeat, 1, kMaxRepeat); }

void FeedbackSequence::Fields(FieldVisitor& v) {
    v.Field("steps", steps);
    v.Field("repeat", repeat);
    v.Field("playOnEnable", playOnEnable);
}

void FeedbackSequence::OnEnable() {
    if (playOnEnable) Play();
}

void FeedbackSequence::OnDisable() {
    resumePending_ = false;
    if (state_ == State::Playing || state_ == State::Held)
        state_ = endingBySelf_ ? State::Done : State::Idle;
}

void FeedbackSequence::Tick(float dt) {
    if (state_ != State::Playing || startedFrame_ == Time::frameCount()) return;
    Advance(dt);
}

void FeedbackSequence::Register() {
    if (auto* system = Engine::Current().GetSystem<FeedbackSystem>()) {
        system->Add(*this);
        return;
    }
    if (!noSystemReported_) {
        // Not cleared by Play, unlike warned_, so this is reported once in the sequence's life.
        noSystemReported_ = true;
        Debug::LogWarning("No feedback system is installed; '" + gameObject().Path() +
                          "' does not animate");
    }
}

// Spends dt across as many steps as it covers, so step lengths do not round up to whole frames.
// For a step with delay 0.1 and duration 0.2, a dt of 0.25 leaves 0.15 after the delay and shows
// the tween at 0.75. A further 0.1 finishes it and hands about 0.05 to the next step.
void FeedbackSequence::Advance(float dt) {
    while (state_ == State::Playing) {
        if (index_ >= steps.size()) {
            // The next pass starts with what is left of this frame, as the next step would.
            if (steps.empty() || pass_ + 1 >= Passes()) break;
            ++pass_;
            index_ = 0;
        }
        FeedbackStep& s = steps[index_];
        if (phase_ == Phase::Delay) {
            float delay = std::max(0.0f, s.delay);
            // Strictly less, so a step without delay goes on to act even when dt is 0, as it is in
            // the call from Play.
            if (elapsed_ + dt < delay) {
                elapsed_ += dt;
                return;
            }
            dt = std::max(0.0f, dt - (delay - elapsed_));
            elapsed_ = 0;
            // Set before BeginAct, so that a play resumed from a hold goes on with the step's
            // duration and does not begin the same hold again.
            phase_ = Phase::Act;
            // What is left of dt is dropped when the play holds or ends here.
            if (!BeginAct(s)) return;
        }
        float duration = std::max(0.0f, s.duration);
        if (elapsed_ + dt < duration) {
            elapsed_ += dt;
            if (s.IsTween()) Apply(s, elapsed_ / duration);
            return;
        }
        dt = std::max(0.0f, dt - (duration - elapsed_));
        // The frame that crosses the end writes the final value; without this the tween would stop
        // at its last partial one.
        if (s.IsTween()) Apply(s, 1.0f);
        if (state_ != State::Playing) return;  // a tween's target callback may have stopped us
        ++index_;
        phase_ = Phase::Delay;
        elapsed_ = 0;
    }
    // Only running out of steps ends as Done here; a hold or a stop has already set its own state.
    if (state_ == State::Playing) state_ = State::Done;
}

// Runs once per step and pass, when the delay is over. A tween's start is recorded here because
// Apply changes the very value it would otherwise read back each frame.
bool FeedbackSequence::BeginAct(FeedbackStep& s) {
    GameObject& target = TargetOf(s);
    switch (s.kind) {
        case FeedbackStepKind::Position:
            startVec_ = s.fromCurrent ? target.transform().localPosition : s.from;
            break;
        case FeedbackStepKind::Scale:
            startVec_ = s.fromCurrent ? target.transform().localScale : s.from;
            break;
        case FeedbackStepKind::Color:
            if (auto* c = target.GetComponent<IColorTarget>())
                startColor_ = s.fromCurrent ? c->GetColor() : s.fromColor;
            break;
        case FeedbackStepKind::Alpha:
            if (auto* c = target.GetComponent<IColorTarget>())
                startValue_ = s.fromCurrent ? c->GetColor().a : s.fromValue;
            break;
        case FeedbackStepKind::Fill:
            if (auto* f = target.GetComponent<IFillTarget>())
                startValue_ = s.fromCurrent ? f->GetFillAmount() : s.fromValue;
            break;
        case FeedbackStepKind::Activate:
            target.SetActive(true);
            break;
        case FeedbackStepKind::Deactivate: {
            bool self = IsSelfOrAncestor(target);
            // Raised only for the call below, where OnDisable reads it if this object goes
            // inactive.
            endingBySelf_ = self;
            target.SetActive(false);
            endingBySelf_ = false;
            if (self) {
                state_ = State::Done;
                return false;
            }
            break;
        }
        case FeedbackStepKind::Sound:
            if (auto* source = target.GetComponent<AudioSource>()) {
                if (s.clip)
                    source->PlayOneShot(s.clip, s.volume);
                else
                    source->Play();
            } else {
                Warn(s, "no AudioSource");
            }
            break;
        case FeedbackStepKind::Hold:
            if (resumePending_) {
                // Used up by this hold, so a later hold in the same play waits again. The step's
                // duration still runs.
                resumePending_ = false;
                break;
            }
            state_ = State::Held;
            return false;
        case FeedbackStepKind::Destroy:
            if (IsSelfOrAncestor(target)) {
                // The play ends at once instead of running further steps on an object that is
                // about to go.
                Engine::Current().Destroy(&target);
                state_ = State::Done;
                return false;
            }
            Engine::Current().Destroy(&target);
            break;
    }
    // Shows the start value right away, so a target does not keep its old look until the next
    // tick.
    if (s.IsTween()) Apply(s, 0.0f);
    return state_ == State::Playing;
}

void FeedbackSequence::Apply(const FeedbackStep& s, float progress) {
    GameObject& target = TargetOf(s);
    float e = FeedbackStep::Ease(s.ease, progress);
    switch (s.kind) {
        case FeedbackStepKind::Position:
            target.transform().localPosition = Lerp(startVec_, s.to, e);
            break;
        case FeedbackStepKind::Scale:
            target.transform().localScale = Lerp(startVec_, s.to, e);
            break;
        case FeedbackStepKind::Color:
            if (auto* c = target.GetComponent<IColorTarget>())
                c->SetColor(Lerp(startColor_, s.toColor, e));
            else
                Warn(s, "nothing with a colour");
            break;
        case FeedbackStepKind::Alpha:
            if (auto* c = target.GetComponent<IColorTarget>()) {
                // Reads the colour afresh each time, so red, green and blue set by others during
                // the fade are kept.
                Color col = c->GetColor();
                col.a = Lerp(startValue_, s.toValue, e);
                c->SetColor(col);
            } else {
                Warn(s, "nothing with a colour");
            }
            break;
        case FeedbackStepKind::Fill:
            if (auto* f = target.GetComponent<IFillTarget>())
                f->SetFillAmount(Lerp(startValue_, s.toValue, e));
            else
                Warn(s, "nothing with a fill amount");
            break;
        default:
            break;
    }
}

GameObject& FeedbackSequence::TargetOf(const FeedbackStep& s) const {
    GameObject* t = s.target.get();
    return t ? *t : gameObject();
}

bool FeedbackSequence::IsSelfOrAncestor(const GameObject& go) const {
    // Ancestors count because switching off or destroying a parent takes this object with it.
    return &go == &gameObject() || transform().IsChildOf(go.transform());
}

void FeedbackSequence::Warn(const FeedbackStep& s, const char* what) {
    // One warning per play, as Apply would otherwise repeat it every frame of a tween.
    if (warned_) return;
    warned_ = true;
    Debug::LogWarning("Feedback sequence on '" + gameObject().Path() + "': the target '" +
                      TargetOf(s).Path() + "' of step " + std::to_string(index_) + " has " + what);
}

}  // namespace eng
