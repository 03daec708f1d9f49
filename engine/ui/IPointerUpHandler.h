#pragma once
// Marks a behaviour that takes interface presses on its object, or on pictures and labels inside
// it: the event system sends a press on them to the nearest such object. Override the matching
// Behaviour callback.
#include "engine/core/PointerEventData.h"

namespace eng {

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace eng
