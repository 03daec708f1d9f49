/*
 * Ties a hold on game input, keyed by this blocker's address, to its enable, disable and destroy
 * callbacks.
 */
#include "engine/ui/InputBlocker.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace eng {

void InputBlocker::OnEnable() { Hold(true); }
void InputBlocker::OnDisable() { Hold(false); }
void InputBlocker::OnDestroy() { Hold(false); }

void InputBlocker::Hold(bool hold) {
    if (InputSystem* input = Input::system()) input->HoldGameInput(this, hold);
}

}  // namespace eng
