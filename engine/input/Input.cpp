/*
 * Answers the game's static input questions from the running engine's InputSystem. Touch and
 * button reads go through GameView, which gives null both without an input system and during a
 * hold, so they then report nothing. The mouse position goes straight to system() and still reads
 * during a hold.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace eng {

InputSystem* Input::system() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<InputSystem>() : nullptr;
}

namespace {
// The game's view: nothing while something outside the game holds the screen.
InputSystem* GameView() {
    InputSystem* s = Input::system();
    return s && !s->gameInputHeld() ? s : nullptr;
}
}  // namespace

int Input::touchCount() {
    InputSystem* s = GameView();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = GameView();
    // A null view is handled like a bad index: during a hold touchCount() is 0 and even index 0
    // throws.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size()))
        throw std::out_of_range("Input::GetTouch: no touch at index " + std::to_string(index));
    return s->touches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = GameView();
    return button == 0 && s && s->mouseButtonDown();
}

bool Input::GetMouseButton(int button) {
    InputSystem* s = GameView();
    return button == 0 && s && s->mouseButton();
}

bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = GameView();
    return button == 0 && s && s->mouseButtonUp();
}

Vec3 Input::mousePosition() {
    InputSystem* s = system();
    if (!s) return {};
    Vec2 p = s->mousePosition();
    return {p.x, p.y, 0};
}

}  // namespace eng
