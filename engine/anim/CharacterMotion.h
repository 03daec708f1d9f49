#pragma once
// The procedural movement of a character's parts for each kind of animation: a bounce and a
// stride when walking, breathing when idle, a busy sway when cooking. Parts move by their role.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class CharacterMotion {
  public:
    struct Offset {
        Vec2 move;  // world units at scale 1
        Vec2 scale{1, 1};
    };
    // `phase` runs from 0 to 1 over one loop of the animation.
    static Offset Evaluate(std::string_view motion, std::string_view role, float phase);
    // Walking away from the viewer: parts show their back picture.
    static bool ShowsBack(std::string_view motion);
};

}  // namespace eng
