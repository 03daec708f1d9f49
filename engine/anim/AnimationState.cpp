/*
 * Keeps the clock of one animation and turns it into a pose. Update moves the time on, and Apply
 * works out the phase of the loop from it, evaluates the motion's waves there and hands them to
 * the skeleton. Apply leaves the time alone, so posing twice between updates gives the same phase.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/CharacterMotion.h"
#include "engine/anim/Skeleton.h"

namespace eng {

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
    if (track != 0) return nullptr;
    const SkeletonData::Animation* a = data_->FindAnimation(name);
    if (!a) return nullptr;
    track0_ = {a, 0, loop};
    return &track0_;
}

AnimationState::TrackEntry* AnimationState::GetCurrent(int track) {
    return track == 0 && track0_.animation ? &track0_ : nullptr;
}

const AnimationState::TrackEntry* AnimationState::GetCurrent(int track) const {
    return track == 0 && track0_.animation ? &track0_ : nullptr;
}

void AnimationState::Update(float delta) {
    // Written as a negated comparison so that a NaN delta is turned away along with zero and
    // negative ones.
    if (!track0_.animation || !(delta > 0)) return;
    track0_.trackTime += delta;
    if (!track0_.loop && track0_.trackTime > track0_.animation->duration)
        track0_.trackTime = track0_.animation->duration;
}

void AnimationState::Apply(Skeleton& skeleton) {
    ++applies_;
    const SkeletonData::Animation* a = track0_.animation;
    if (a != motionOf_) {
        motionOf_ = a;
        motion_ = a ? CharacterMotion::MotionOf(a->motion) : CharacterMotion::Motion::Still;
    }
    float phase = 0;
    if (a) {
        // With a duration of 2 and a time of 5, t is 2.5: a looping track shows phase 0.5, a track
        // that does not loop stays at 1.
        float t = track0_.trackTime / a->duration;
        phase = track0_.loop ? t - std::floor(t) : std::fmin(t, 1.0f);
    }
    skeleton.Pose(motion_, CharacterMotion::WavesAt(motion_, phase));
}

}  // namespace eng
