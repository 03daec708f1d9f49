#pragma once
// Where an object shows on the screen, for scripted taps by object path: the centre of its
// interface box, else of its collider, else of its renderer, else its position, through the main
// camera.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class ScreenPoint {
  public:
    static Vec2 Of(const GameObject& go);
};

}  // namespace eng
