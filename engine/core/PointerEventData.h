#pragma once
#include "engine/core/Math.h"

namespace eng {

// A press or release on an interface element, in screen pixels (origin bottom-left).
struct PointerEventData {
    Vec2 position;
    int pointerId = -1;  // -1 for the mouse, else the finger id
};

}  // namespace eng
