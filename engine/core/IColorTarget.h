#pragma once
// Something on an object whose colour (and so its alpha) a feedback sequence can tween: sprite
// renderers, images and texts implement it.
#include "engine/core/Math.h"

namespace eng {

class IColorTarget {
  public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace eng
