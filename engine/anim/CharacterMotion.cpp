#include "engine/anim/CharacterMotion.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kTau = 6.28318531f;
}

bool CharacterMotion::ShowsBack(std::string_view motion) { return motion == "walk_back"; }

CharacterMotion::Offset CharacterMotion::Evaluate(std::string_view motion, std::string_view role,
                                                  float phase) {
    Offset o;
    const float s = std::sin(kTau * phase);
    const float bounce = std::abs(s);  // two steps per loop, one per half
    if (motion == "walk" || motion == "walk_back") {
        if (role == "shadow") {
            o.scale = {1.0f - 0.12f * bounce, 1.0f};
        } else if (role == "legs") {
            o.move = {0.07f * s, 0};
            o.scale = {1.0f, 1.0f - 0.12f * bounce};
        } else if (role == "body") {
            o.move = {0, 0.08f * bounce};
        } else {
            o.move = {0.03f * s, 0.08f * bounce + 0.02f * bounce};
        }
    } else if (motion == "idle") {
        if (role == "body") {
            o.move = {0, 0.015f * s};
            o.scale = {1.0f, 1.0f + 0.03f * s};
        } else if (role != "shadow" && role != "legs") {
            o.move = {0, 0.035f * std::sin(kTau * phase + 0.6f)};
        }
    } else if (motion == "cooking") {
        const float busy = std::sin(2 * kTau * phase);
        if (role == "body") {
            o.move = {0.05f * busy, 0};
        } else if (role != "shadow" && role != "legs") {
            o.move = {0.05f * busy, 0.04f * std::abs(busy)};
        }
    }
    return o;
}

}  // namespace eng
