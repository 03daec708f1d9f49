#pragma once
// Presses on world colliders: when mouse button 0 (which the first finger drives) goes down over
// a collider, every behaviour of the front-most collider's object gets OnMouseDown; when the
// button comes up, that same object gets OnMouseUp wherever the pointer is then, if it is still
// active. A switched-off behaviour hears them too: a press belongs to the object, not to one
// of its scripts.
// The interface does not block them: game code that must ignore presses over the interface asks
// the event system itself. While something outside the game holds the screen, no collider hears
// anything.
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class ColliderTaps final : public EngineSystem {
  public:
    void PointerEvents() override;
    // The object holding the current press, if any.
    GameObject* pressed() const { return pressed_.get(); }

  private:
    Ref<GameObject> pressed_;
};

}  // namespace eng
