#pragma once
// A 2D shape that catches taps in the world. Only an enabled collider on an active object
// overlaps anything.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D : public Behaviour {
  public:
    Vec2 offset;  // from the object's position, in its local units

    // False while disabled or inactive.
    bool OverlapPoint(Vec2 world) const;
    // Distance along a unit direction to where the ray enters the shape (0 when it starts
    // inside); false when it misses within maxDistance, or the collider takes no part.
    bool IntersectRay(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const;
    // World box around the shape.
    virtual Rect bounds() const;

    void Fields(FieldVisitor& v) override;

  protected:
    bool TakesPart() const { return isActiveAndEnabled(); }
    Vec2 WorldCenter() const;
    virtual bool Contains(Vec2 world) const;
    virtual bool RayEnters(Vec2 origin, Vec2 direction, float& distance) const;
};

}  // namespace eng
