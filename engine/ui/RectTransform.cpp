/*
 * Keeps two descriptions of a box's place in step: the anchored position and the plain
 * localPosition. Sizes and reference points are worked out on each call by walking up the parents,
 * while the last placement is remembered in placedAt_ and placedParent_. MovedByCode compares
 * against that record to decide which description counts, and Realign then writes both. LayoutAll
 * does this for every live box, before and after the layout groups change sizes.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

// Null for a box without a canvas, with a world canvas or with a nested one; such boxes get their
// size from anchors.
Canvas* RectTransform::ScreenRootCanvas() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->renderMode != RenderMode::World && c->isRootCanvas() ? c : nullptr;
}

// A screen root takes its size from the screen: 1920 pixels at scale 2 are 960 units. Another box
// with anchors 0 to 1 and sizeDelta.x -20 in a parent 400 wide is 380 wide, and pivot 0.5 puts its
// x at -190. Without a parent box, sizeDelta alone is the size.
Rect RectTransform::rect() const {
    Vec2 size;
    if (Canvas* c = ScreenRootCanvas()) {
        float s = c->scaleFactor();
        size = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
    } else {
        Rect pr = parentRect() ? parentRect()->rect() : Rect{};
        size = {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    return {pr.x + pr.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
            pr.y + pr.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

bool RectTransform::MovedByCode() const {
    Vec2 local = localPosition.xy();
    if (local == AnchorReference() + anchored_) return false;
    // The old parent is only compared, never dereferenced, so it need not exist any more.
    if (parent() != placedParent_ && placedParent_) return true;
    // Exact comparison works because SetAnchoredPosition stores the same numbers in localPosition
    // and placedAt_.
    return !(local == placedAt_);
}

Vec2 RectTransform::anchoredPosition() const {
    return MovedByCode() ? localPosition.xy() - AnchorReference() : anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchored_ = p;
    Vec2 at = AnchorReference() + p;
    localPosition.x = at.x;
    localPosition.y = at.y;
    placedAt_ = at;
    placedParent_ = parent();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    Vec2 a = anchoredPosition();
    sizeDelta = sizeDelta - d;
    SetAnchoredPosition({a.x + d.x * (1 - pivot.x), a.y + d.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    Vec2 a = anchoredPosition();
    sizeDelta = sizeDelta + d;
    SetAnchoredPosition({a.x + d.x * pivot.x, a.y + d.y * pivot.y});
}

// Solves the size formula of rect() for sizeDelta: 300 wide, stretched over a parent of 400, gives
// -100. The anchored position is not touched.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vec3& lowerLeft, Vec3& upperRight) const {
    Rect r = rect();
    Vec3 a = TransformPoint({r.x, r.y, 0});
    Vec3 b = TransformPoint({r.x + r.width, r.y + r.height, 0});
    // Sorted because a negative scale can swap the two corners.
    lowerLeft = {std::min(a.x, b.x), std::min(a.y, b.y), a.z};
    upperRight = {std::max(a.x, b.x), std::max(a.y, b.y), b.z};
}

void RectTransform::Realign() {
    if (Canvas* c = ScreenRootCanvas()) {
        c->PlaceOnScreen(*this);
        // Recorded after the canvas has placed the box, so this placement does not count as a move
        // by code.
        placedAt_ = localPosition.xy();
        placedParent_ = parent();
        return;
    }
    // Looks like a no-op but is not: the getter adopts a move made by code, and the setter
    // rewrites localPosition from the current anchors.
    SetAnchoredPosition(anchoredPosition());
}

void RectTransform::RealignChain() const {
    // Layout is a cache of where the anchors put the box; refreshing it is no visible change.
    auto* self = const_cast<RectTransform*>(this);
    if (RectTransform* p = parentRect()) p->RealignChain();
    self->Realign();
}

void RectTransform::LayoutAll(Engine& engine) {
    std::vector<RectTransform*> rects;
    std::vector<LayoutGroup*> groups;
    for (GameObject* go : engine.Objects()) {
        if (!go->IsAlive()) continue;
        auto* rt = ComponentCast<RectTransform>(&go->transform());
        if (!rt) continue;
        rects.push_back(rt);
        // Boxes of inactive objects are still realigned; only their groups are left out.
        if (go->activeInHierarchy())
            for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
                if (g->enabled()) groups.push_back(g);
    }
    for (RectTransform* rt : rects) rt->Realign();
    if (groups.empty()) return;
    // Outer groups first: an inner group is sized by its parent's arrangement.
    HierarchyOrder order(engine);
    // The stable sort keeps several groups on one object in the order they were collected.
    std::stable_sort(groups.begin(), groups.end(), [&order](LayoutGroup* a, LayoutGroup* b) {
        return order.IndexOf(a->gameObject()) < order.IndexOf(b->gameObject());
    });
    for (LayoutGroup* g : groups) g->Arrange();
    // Arranging may have resized boxes, which shifts the reference points of their children, so
    // all are placed again.
    for (RectTransform* rt : rects) rt->Realign();
}

void RectTransform::Fields(FieldVisitor& v) {
    Transform::Fields(v);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    // Read after the anchors and pivot, so the position is measured from the right point; a
    // position that is stated is where the layout puts the box, whatever the local position says.
    if (v.BeginField("anchoredPosition")) {
        Vec2 a = anchoredPosition();
        Visit(v, a);
        v.EndField();
        SetAnchoredPosition(a);
    }
    // May come after the position, because AnchorReference does not use the box's own size.
    v.Field("sizeDelta", sizeDelta);
}

}  // namespace eng
