/*
 * Scrolls by moving the content box; no scroll position is stored, it is worked out again from the
 * boxes on each call. Measure puts content and viewport on one axis in the viewport's units,
 * Normalized turns that into a position, and SetNormalized turns a position back into a shift of
 * the content. Drag converts pixels to a change of position and goes through both.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return ComponentCast<RectTransform>(&transform());
}

bool ScrollRect::Measure(bool vert, Span& out) const {
    RectTransform* view = View();
    RectTransform* c = content.get();
    if (!view || !c) return false;
    // Both chains are realigned before either box is read, since the measurements below depend on
    // both.
    c->RealignChain();
    view->RealignChain();
    Vec3 lo, hi;
    c->GetWorldCorners(lo, hi);
    Vec3 a = view->InverseTransformPoint(lo), b = view->InverseTransformPoint(hi);
    Rect vr = view->rect();
    // A mirrored or turned transform can swap the corners, so the lower edge is the minimum and
    // the size is an absolute difference.
    if (vert)
        out = {std::min(a.y, b.y), std::abs(b.y - a.y), vr.y, vr.height};
    else
        out = {std::min(a.x, b.x), std::abs(b.x - a.x), vr.x, vr.width};
    return true;
}

float ScrollRect::Normalized(bool vert) const {
    Span s;
    if (!Measure(vert, s)) return vert ? 1.0f : 0.0f;
    float range = s.contentSize - s.viewSize;
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (range <= 0) return s.viewMin > s.contentMin ? 1.0f : 0.0f;
    // Vertically 1 is the top: there the content's lower edge lies a whole range below the view's.
    return (s.viewMin - s.contentMin) / range;
}

void ScrollRect::SetNormalized(bool vert, float v) {
    Span s;
    if (!Measure(vert, s) || std::isnan(v)) return;
    RectTransform* c = content.get();
    float range = s.contentSize - s.viewSize;
    // The inverse of Normalized: with the view starting at -100 and a range of 300, v = 0.5 puts
    // the content's lower edge at -250. v is not clamped here; Drag clamps before it calls.
    float wantedMin = s.viewMin - v * std::max(range, 0.0f);
    float delta = wantedMin - s.contentMin;  // viewport units
    // Into the units of the content's parent.
    float viewScale = vert ? View()->lossyScale().y : View()->lossyScale().x;
    float parentScale = 1;
    if (Transform* p = c->parent()) parentScale = vert ? p->lossyScale().y : p->lossyScale().x;
    if (parentScale == 0) return;
    // Viewport units go to world units, then to the parent's: a delta of 10 at view scale 2 and
    // parent scale 4 moves the anchor by 5.
    delta = delta * viewScale / parentScale;
    Vec2 ap = c->anchoredPosition();
    (vert ? ap.y : ap.x) += delta;
    c->SetAnchoredPosition(ap);
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(true); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(true, v); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(false); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(false, v); }

void ScrollRect::Drag(Vec2 screenDelta) {
    RectTransform* view = View();
    if (!view) return;
    Canvas* canvas = nullptr;
    // The climb goes on after a match, so the topmost canvas wins over nested ones.
    for (Transform* t = view; t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) canvas = c;
    if (!canvas) return;
    // Pixels per viewport unit, measured through the canvas.
    Vec2 o = canvas->WorldToScreen(view->TransformPoint({0, 0, 0}));
    Vec2 ux = canvas->WorldToScreen(view->TransformPoint({1, 0, 0}));
    Vec2 uy = canvas->WorldToScreen(view->TransformPoint({0, 1, 0}));
    for (bool vert : {false, true}) {
        if (vert ? !vertical : !horizontal) continue;
        float ppu = vert ? std::abs(uy.y - o.y) : std::abs(ux.x - o.x);
        Span s;
        // A viewport flattened to no pixels would make the division below fail.
        if (ppu <= 0 || !Measure(vert, s)) continue;
        float range = s.contentSize - s.viewSize;
        if (range <= 0) continue;
        // 30 pixels at 2 pixels per unit are 15 units; over a range of 300 the position falls by
        // 0.05.
        float moved = (vert ? screenDelta.y : screenDelta.x) / ppu;
        // The content follows the finger: dragging up shows what lies further down.
        SetNormalized(vert, std::clamp(Normalized(vert) - moved / range, 0.0f, 1.0f));
    }
}

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
}

}  // namespace eng
