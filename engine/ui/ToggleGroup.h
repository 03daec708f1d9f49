#pragma once
// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#include "engine/core/Behaviour.h"

namespace eng {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    // Turns the group's other active toggles off, with their notifications.
    void NotifyToggleOn(Toggle& on);
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
