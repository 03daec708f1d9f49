#pragma once
// A push button: onClick runs when a press on it is released over it, while it is active, enabled
// and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
  public:
    Button() { onClick.BindOwner(this, "onClick"); }

    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
