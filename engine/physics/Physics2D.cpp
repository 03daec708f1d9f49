/*
 * Gathers the current engine's colliders, asks each one whether a point or ray meets it, and ranks
 * the hits. PickKey supplies the drawing order that InFront compares; point queries sort by it,
 * while ray queries go by distance first and use it to settle ties. With no current engine there
 * are no colliders, so the queries come back empty.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Renderer.h"

namespace eng {

namespace {
// The draw key of the renderer that shows the collider, then the collider's own place.
auto PickKey(const Collider2D& c, const HierarchyOrder& order) {
    const Renderer* r = Renderer::NearestTo(c.gameObject());
    SortingKey key = r ? r->SortKey(order) : SortingKey{};
    // Tuples compare from the left, so having a renderer outranks everything else; between two
    // colliders without one the sorting keys are equal and the hierarchy place decides.
    return std::make_tuple(r != nullptr, key, order.IndexOf(c.gameObject()));
}

std::vector<Collider2D*> Colliders() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindObjectsOfType<Collider2D>() : std::vector<Collider2D*>{};
}
}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics2D::InFront(const Collider2D& a, const Collider2D& b, const HierarchyOrder& order) {
    return PickKey(a, order) > PickKey(b, order);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : Colliders())
        if (c->OverlapPoint(point)) hits.push_back(c);
    if (hits.size() > 1) {
        HierarchyOrder order(Engine::Current());
        // Stable, so colliders with equal keys, such as two on one object, keep the order they
        // were found in.
        std::stable_sort(hits.begin(), hits.end(),
                         [&order](Collider2D* a, Collider2D* b) { return InFront(*a, *b, order); });
    }
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    std::vector<Collider2D*> hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    float len = direction.Magnitude();
    if (len == 0 || std::isnan(len)) {
        Collider2D* c = OverlapPoint(origin);
        return c ? RaycastHit2D{c, origin, 0} : RaycastHit2D{};
    }
    // Unit length makes t a world distance: (3, 4) has length 5 and becomes (0.6, 0.8).
    Vec2 d = direction * (1 / len);
    struct Candidate {
        Collider2D* c;
        float t;
    };
    std::vector<Candidate> found;
    for (Collider2D* c : Colliders()) {
        float t = 0;
        if (c->IntersectRay(origin, d, distance, t)) found.push_back({c, t});
    }
    if (found.empty()) return {};
    HierarchyOrder order(Engine::Current());
    auto best = std::min_element(found.begin(), found.end(),
                                 [&order](const Candidate& a, const Candidate& b) {
                                     // Colliders that contain the origin all report 0, so the
                                     // front-most of them wins.
                                     if (a.t != b.t) return a.t < b.t;
                                     return InFront(*a.c, *b.c, order);
                                 });
    return {best->c, origin + d * best->t, best->t};
}

}  // namespace eng
