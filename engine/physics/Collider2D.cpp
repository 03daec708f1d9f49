/*
 * Gates overlap and ray queries on the collider being enabled and active, then leaves the geometry
 * to the shape's own Contains and RayEnters; the base versions of those hit nothing.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace eng {

Vec2 Collider2D::WorldCenter() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // Offset 0.5 at scale 2 and position 3 puts the centre at 4.
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool Collider2D::OverlapPoint(Vec2 world) const { return TakesPart() && Contains(world); }

bool Collider2D::IntersectRay(Vec2 origin, Vec2 direction, float maxDistance,
                              float& distance) const {
    if (!TakesPart()) return false;
    // Tested first, so a start inside is a hit at 0 whatever maxDistance is.
    if (Contains(origin)) {
        distance = 0;
        return true;
    }
    return RayEnters(origin, direction, distance) && distance <= maxDistance;
}

Rect Collider2D::bounds() const {
    Vec2 c = WorldCenter();
    return {c.x, c.y, 0, 0};
}

bool Collider2D::Contains(Vec2) const { return false; }
bool Collider2D::RayEnters(Vec2, Vec2, float&) const { return false; }

void Collider2D::Fields(FieldVisitor& v) { v.Field("offset", offset); }

}  // namespace eng
