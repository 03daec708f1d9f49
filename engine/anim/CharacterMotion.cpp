/*
 * Turns a motion and a phase into the offset of each body part, in two stages. WavesAt does the
 * sine work once for a phase, and Evaluate then scales those waves by the part's role, so several
 * parts can share one set of waves. Nothing is stored between calls.
 */
#include "engine/anim/CharacterMotion.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kTau = 6.28318531f;
}

CharacterMotion::Motion CharacterMotion::MotionOf(std::string_view motion) {
    if (motion == "walk") return Motion::Walk;
    if (motion == "walk_back") return Motion::WalkBack;
    if (motion == "idle") return Motion::Idle;
    if (motion == "cooking") return Motion::Cooking;
    return Motion::Still;
}

CharacterMotion::Role CharacterMotion::RoleOf(std::string_view role) {
    if (role == "shadow") return Role::Shadow;
    if (role == "legs") return Role::Legs;
    if (role == "body") return Role::Body;
    // An unknown role moves as a head, so a misspelt one still bobs instead of failing.
    return Role::Head;
}

CharacterMotion::Waves CharacterMotion::WavesAt(Motion motion, float phase) {
    Waves w;
    switch (motion) {
        case Motion::Walk:
        case Motion::WalkBack:
            w.stride = std::sin(kTau * phase);
            break;
        case Motion::Idle:
            w.stride = std::sin(kTau * phase);
            // The 0.6 radians shift the head by about a tenth of a loop against the body, so the
            // two do not peak together.
            w.breath = std::sin(kTau * phase + 0.6f);
            break;
        case Motion::Cooking:
            w.busy = std::sin(2 * kTau * phase);
            break;
        case Motion::Still:
            break;
    }
    return w;
}

// Combinations without a branch, such as the legs in Idle, keep the default offset: no move and a
// scale of 1.
CharacterMotion::Offset CharacterMotion::Evaluate(Motion motion, Role role, const Waves& w) {
    Offset o;
    const float s = w.stride;
    const float bounce = std::abs(s);  // two steps per loop, one per half
    switch (motion) {
        case Motion::Walk:
        case Motion::WalkBack:
            if (role == Role::Shadow) {
                // The shadow narrows as the body rises: at phase 0.25 the stride is 1, so its
                // width is 0.88 of the full one.
                o.scale = {1.0f - 0.12f * bounce, 1.0f};
            } else if (role == Role::Legs) {
                o.move = {0.07f * s, 0};
                o.scale = {1.0f, 1.0f - 0.12f * bounce};
            } else if (role == Role::Body) {
                o.move = {0, 0.08f * bounce};
            } else {
                // The head rises 0.02 further than the body at the top of a step, 0.10 against
                // 0.08, and sways with the stride.
                o.move = {0.03f * s, 0.08f * bounce + 0.02f * bounce};
            }
            break;
        case Motion::Idle:
            if (role == Role::Body) {
                o.move = {0, 0.015f * s};
                o.scale = {1.0f, 1.0f + 0.03f * s};
            } else if (role == Role::Head) {
                o.move = {0, 0.035f * w.breath};
            }
            break;
        case Motion::Cooking:
            if (role == Role::Body) {
                o.move = {0.05f * w.busy, 0};
            } else if (role == Role::Head) {
                // The absolute value lifts the head on both sides of the sway, so it nods four
                // times per loop while it swings twice.
                o.move = {0.05f * w.busy, 0.04f * std::abs(w.busy)};
            }
            break;
        case Motion::Still:
            break;
    }
    return o;
}

CharacterMotion::Offset CharacterMotion::Evaluate(std::string_view motion, std::string_view role,
                                                  float phase) {
    Motion m = MotionOf(motion);
    return Evaluate(m, RoleOf(role), WavesAt(m, phase));
}

}  // namespace eng
