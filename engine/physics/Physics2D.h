#pragma once
// Point and ray queries over the scene's 2D colliders. Several colliders under one point are
// ordered by what is drawn in front: the collider's own renderer, else its nearest ancestor's,
// by sorting layer, then order in layer, then hierarchy; colliders with no renderer at all are
// behind everything. So a tip coin drawn over the floor gets the tap, not the floor.
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Transform;
class HierarchyOrder;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
  public:
    // With a zero direction, the front-most collider under the origin; otherwise the nearest
    // along the ray (front-most first among equally near ones).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());
    static Collider2D* OverlapPoint(Vec2 point);
    // Front-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // True when `a` is drawn in front of `b`.
    static bool InFront(const Collider2D& a, const Collider2D& b, const HierarchyOrder& order);
};

}  // namespace eng
