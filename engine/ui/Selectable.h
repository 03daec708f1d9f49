#pragma once
// An interface control the player can use (button, toggle, slider, input field). Presses on its
// box, or on pictures and labels inside it, go to its object.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class Graphic;

class Selectable : public Behaviour {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // drawn dimmed while the control cannot be used

    // interactable, and no canvas group above it forbids interaction.
    bool IsInteractable() const;
    // Active, enabled and interactable: what a click needs.
    bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }

    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
