/*
 * Supplies what kinds of renderer share: the sort key, default bounds and drawing, and the mapping
 * of world boxes to the screen. Derived classes override bounds and AppendDraw; the versions here
 * stand for something without size that draws nothing.
 */
#include "engine/ui/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/HierarchyOrder.h"

namespace eng {

int Renderer::sortingLayer() const {
    // Persistent objects draw with the level they are shown in, so the active scene's list rules.
    Engine* e = Engine::TryCurrent();
    // Without a current engine there is no scene list to ask, so the layer is 0.
    return e ? e->activeScene().SortingLayerIndex(sortingLayerName) : 0;
}

SortingKey Renderer::SortKey(const HierarchyOrder& order) const {
    return {sortingLayer(), sortingOrder, order.IndexOf(gameObject())};
}

Rect Renderer::bounds() const {
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

void Renderer::AppendDraw(std::vector<DrawItem>&, const CameraView&) const {}

const Renderer* Renderer::NearestTo(const GameObject& go) {
    // Starts at the object itself, so its own renderer wins over an ancestor's.
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (const Renderer* r = t->gameObject().GetComponent<Renderer>()) return r;
    return nullptr;
}

Rect Renderer::ToScreen(Rect world, const CameraView& view) {
    Vec3 a = view.WorldToScreenPoint({world.x, world.y, 0});
    Vec3 b = view.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    // Stays a valid rectangle if the view flips an axis: corners at y 300 and 200 give y 200 and
    // height 100.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Renderer::Fields(FieldVisitor& v) {
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
