#pragma once
// A round collider; the radius grows with the larger of the object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    float worldRadius() const;
    Rect bounds() const override;
    void Fields(FieldVisitor& v) override;

  protected:
    bool Contains(Vec2 world) const override;
    bool RayEnters(Vec2 origin, Vec2 direction, float& distance) const override;
};

}  // namespace eng
