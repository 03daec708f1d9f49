/*
 * Tests points and rays against a circle whose world centre and radius are worked out anew for
 * each call.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace eng {

float CircleCollider2D::worldRadius() const {
    Vec3 s = transform().lossyScale();
    return std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
}

Rect CircleCollider2D::bounds() const {
    Vec2 c = WorldCenter();
    float r = worldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::Contains(Vec2 world) const {
    Vec2 d = world - WorldCenter();
    float r = worldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

// Solves for the nearer crossing, which needs a unit direction: from 3 left of the centre, heading
// right at radius 1, b is -3, c is 8, disc is 1 and distance is 2.
bool CircleCollider2D::RayEnters(Vec2 o, Vec2 d, float& distance) const {
    Vec2 m = o - WorldCenter();
    float r = worldRadius();
    float b = m.x * d.x + m.y * d.y;
    float c = m.x * m.x + m.y * m.y - r * r;
    // Outside and heading away, so any crossing lies behind the origin.
    if (c > 0 && b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    distance = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    v.Field("radius", radius);
    Collider2D::Fields(v);
}

}  // namespace eng
