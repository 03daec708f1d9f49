#pragma once
// A box collider, centred on the object plus its offset, sized by `size` times the object's scale.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    Rect bounds() const override;
    void Fields(FieldVisitor& v) override;

  protected:
    bool Contains(Vec2 world) const override;
    bool RayEnters(Vec2 origin, Vec2 direction, float& distance) const override;
};

}  // namespace eng
