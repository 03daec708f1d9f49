#pragma once
// The procedural movement of a character's parts for each kind of animation: a bounce and a
// stride when walking, breathing when idle, a busy sway when cooking. Parts move by their role.
//
// Animations and slots name their motion and role as text; a character works them out once, and
// each frame evaluates the waves of its phase once for all of its parts.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class CharacterMotion {
  public:
    enum class Motion : uint8_t { Still, Idle, Walk, WalkBack, Cooking };  // unknown: Still
    enum class Role : uint8_t { Shadow, Legs, Body, Head };                // unknown: Head

    struct Offset {
        Vec2 move;  // world units at scale 1
        Vec2 scale{1, 1};
    };
    // The waves a motion moves its parts by at one phase of its loop.
    struct Waves {
        float stride = 0;  // one full wave per loop
        float breath = 0;  // the idle head's wave, a little behind the body's
        float busy = 0;    // two waves per loop
    };

    static Motion MotionOf(std::string_view motion);
    static Role RoleOf(std::string_view role);
    // `phase` runs from 0 to 1 over one loop of the animation.
    static Waves WavesAt(Motion motion, float phase);
    static Offset Evaluate(Motion motion, Role role, const Waves& waves);
    static Offset Evaluate(std::string_view motion, std::string_view role, float phase);
    // Walking away from the viewer: parts show their back picture.
    static bool ShowsBack(Motion motion) { return motion == Motion::WalkBack; }
    static bool ShowsBack(std::string_view motion) { return ShowsBack(MotionOf(motion)); }
};

}  // namespace eng
