#pragma once
// The game's view of touches and mouse button 0 in the current frame, read from the running
// engine's InputSystem. Screen pixels, origin bottom-left. While something outside the game holds
// the screen (InputSystem::HoldGameInput) it reads no touches and no button.
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace eng {

class InputSystem;

class Input {
  public:
    static int touchCount();
    // Throws std::out_of_range for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    // Only button 0 exists; the first finger drives it.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();

    // The running engine's input system, or null when there is none.
    static InputSystem* system();
};

}  // namespace eng
