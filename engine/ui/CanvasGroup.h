#pragma once
// Fades, locks or lets presses through a whole part of an interface at once.
#include "engine/core/Behaviour.h"

namespace eng {

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
