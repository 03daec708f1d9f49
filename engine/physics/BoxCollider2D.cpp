/*
 * Answers point and ray tests for an axis-aligned box, all from the rectangle that bounds() works
 * out afresh.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace eng {

Rect BoxCollider2D::bounds() const {
    Vec2 c = WorldCenter();
    Vec3 s = transform().lossyScale();
    // Absolute values keep the extents non-negative under a mirrored scale: size 2 at scale -3
    // gives 6.
    float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool BoxCollider2D::Contains(Vec2 world) const { return bounds().Contains(world); }

// Narrows [lo, hi], the stretch of the ray inside both axis ranges: for x from 2 to 4, origin 0
// and direction 1, it becomes [2, 4] and distance is 2.
bool BoxCollider2D::RayEnters(Vec2 o, Vec2 d, float& distance) const {
    Rect b = bounds();
    float lo = 0, hi = std::numeric_limits<float>::infinity();
    const float mins[2] = {b.x, b.y}, maxs[2] = {b.x + b.width, b.y + b.height};
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    for (int i = 0; i < 2; ++i) {
        if (ds[i] == 0) {
            // A ray parallel to this axis never crosses its edges, so the origin must already lie
            // between them.
            if (os[i] < mins[i] || os[i] > maxs[i]) return false;
            continue;
        }
        float t1 = (mins[i] - os[i]) / ds[i], t2 = (maxs[i] - os[i]) / ds[i];
        lo = std::max(lo, std::min(t1, t2));
        hi = std::min(hi, std::max(t1, t2));
        if (lo > hi) return false;
    }
    distance = lo;
    return true;
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    v.Field("size", size);
    Collider2D::Fields(v);
}

}  // namespace eng
