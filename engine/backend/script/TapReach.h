#pragma once
// Whether a finger put down at a screen point would reach an object, judged the way the frame
// picks: an interface object gets the press when the top-most interface element there is it (or
// inside it) or sends its press to the same receiver; a world object when no interface element
// is over the point and its collider is the front-most one there.
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class TapReach {
  public:
    // Empty when the press reaches `target`; otherwise what takes it, or why nothing does.
    static std::string Check(GameObject& target, Vec2 screen);
    // Empty when the point lies on the screen; otherwise the reason.
    static std::string OnScreen(Vec2 screen);
};

}  // namespace eng
