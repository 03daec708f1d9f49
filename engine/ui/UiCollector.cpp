/*
 * Gathers what the interface draws, one batch per enabled root canvas, sorted from back to front.
 * Collect lays out the boxes and walks each canvas's tree, parents before children. On the way
 * down Walk passes along alpha, raycast blocking and the clip box, and copies them into an element
 * for each enabled graphic.
 */
#include "engine/ui/UiCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Lower ranks come first in the batch list: world canvases, then camera space, then overlay.
int ModeRank(RenderMode m) {
    switch (m) {
        case RenderMode::World:
            return 0;
        case RenderMode::CameraSpace:
            return 1;
        case RenderMode::Overlay:
            return 2;
    }
    return 2;
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet give a size of zero instead of a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// The inherited state is passed by value, so what an object changes reaches its children but not
// its siblings.
void Walk(GameObject& go, const Canvas& root, Inherited in, std::vector<UiElement>& out) {
    if (!go.activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree. The root is exempt, as Collect has already
    // checked it.
    if (Canvas* nested = go.GetComponent<Canvas>(); nested && nested != &root && !nested->enabled())
        return;
    // Groups are read before graphics, so a group also affects pictures on its own object. Alphas
    // multiply, 0.5 inside 0.5 giving 0.25, unless the group ignores its parents.
    for (const auto& c : go.Components()) {
        auto* g = c->IsAlive() ? ComponentCast<CanvasGroup>(c.get()) : nullptr;
        if (!g || !g->enabled()) continue;
        in.alpha = g->ignoreParentGroups ? g->alpha : in.alpha * g->alpha;
        in.blocks = g->ignoreParentGroups ? g->blocksRaycasts : in.blocks && g->blocksRaycasts;
    }
    auto* rt = ComponentCast<RectTransform>(&go.transform());
    if (rt) {
        Rect screen = UiCollector::ScreenRect(*rt, root);
        // By index: the list is read, never changed, while the interface is walked.
        const auto& components = go.Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            auto* gr = c->IsAlive() ? ComponentCast<Graphic>(c) : nullptr;
            if (!gr || !gr->enabled()) continue;
            UiElement e;
            e.graphic = gr;
            e.screen = screen;
            e.alpha = in.alpha;
            e.blocksRaycasts = in.blocks;
            e.clipped = in.clipped;
            e.clip = in.clip;
            Vec2 a = root.WorldToScreen(rt->TransformPoint({0, 0, 0}));
            Vec2 b = root.WorldToScreen(rt->TransformPoint({0, 1, 0}));
            // The length of one local unit upwards once it is on the screen; Text scales its font
            // by this.
            e.pixelsPerUnit = std::abs(b.y - a.y);
            out.push_back(e);
        }
        // The mask clips what lies inside it, not its own picture.
        if (RectMask2D* m = go.GetComponent<RectMask2D>(); m && m->enabled()) {
            // Nested masks narrow the clip to their common part; the first one sets it.
            in.clip = in.clipped ? Intersect(in.clip, screen) : screen;
            in.clipped = true;
        }
    }
    const auto& children = go.transform().children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject().IsAlive()) Walk(children[i]->gameObject(), root, in, out);
}
}  // namespace

// A point must lie in the element's box and, under a mask, in the visible part as well.
bool UiElement::Catches(Vec2 point) const {
    return screen.Contains(point) && (!clipped || clip.Contains(point));
}

Rect UiCollector::ScreenRect(const RectTransform& rt, const Canvas& canvas) {
    Vec3 lo, hi;
    rt.GetWorldCorners(lo, hi);
    Vec2 a = canvas.WorldToScreen(lo), b = canvas.WorldToScreen(hi);
    // The corners may change places on the way to the screen, so the box is rebuilt from minimum
    // and absolute difference.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::vector<UiBatch> UiCollector::Collect(Engine& engine) {
    // Layout comes first because the walk reads the finished boxes.
    RectTransform::LayoutAll(engine);
    HierarchyOrder order(engine);
    std::vector<UiBatch> batches;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas()) continue;
        UiBatch b;
        b.canvas = c;
        b.key = {c->sortingLayer(), c->sortingOrder, order.IndexOf(c->gameObject())};
        Walk(c->gameObject(), *c, Inherited{}, b.elements);
        batches.push_back(std::move(b));
    }
    // Being stable, the sort leaves batches that compare equal in the order they were found.
    std::stable_sort(batches.begin(), batches.end(), [](const UiBatch& a, const UiBatch& b) {
        int ra = ModeRank(a.canvas->renderMode), rb = ModeRank(b.canvas->renderMode);
        if (ra != rb) return ra < rb;
        // Screen canvases stack by their order alone; world ones sort like renderers.
        if (ra != 0 && a.key.order != b.key.order) return a.key.order < b.key.order;
        if (ra != 0) return a.key.hierarchy < b.key.hierarchy;
        return a.key < b.key;
    });
    return batches;
}

}  // namespace eng
