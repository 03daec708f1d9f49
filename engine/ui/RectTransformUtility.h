#pragma once
// Conversions between screen points and interface boxes.
#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // The point of the box's own space under a screen point, seen through `camera` (none for a
    // canvas drawn over the screen). False when the point cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const Camera* camera, Vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const Camera* camera, Vec3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                             const Camera* camera);
    // Where a world point shows on the screen through `camera` (none: the point as it is).
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // The box on the screen, through the canvas it is in; false when it is in no canvas.
    static bool ScreenRect(const RectTransform& rect, Rect& out);
};

}  // namespace eng
