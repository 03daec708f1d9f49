/*
 * Scales, places and converts points for a canvas according to its render mode. PlaceOnScreen
 * combines scaleFactor with the camera's view to fit a screen canvas, while WorldToScreen and
 * ScreenToWorld go through the view of eventCamera, or pass pixels straight through when the
 * canvas has none of its own. Screen size is read on each call, so results follow a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::World) return 1;
    float w = static_cast<float>(std::max(1, Screen::width()));
    float h = static_cast<float>(std::max(1, Screen::height()));
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A blend in log space, so a screen twice as wide and half as tall keeps scale 1 at 0.5.
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    // With a 1080 x 1920 reference on a 2160 x 1920 screen, logW is 1 and logH is 0, so a match of
    // 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps overwriting root on the way up, so the outermost canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::sortingLayer() const {
    Engine* e = Engine::TryCurrent();
    return e ? e->activeScene().SortingLayerIndex(sortingLayerName) : 0;
}

const Camera* Canvas::eventCamera() const {
    switch (renderMode) {
        case RenderMode::Overlay:
            return nullptr;
        case RenderMode::CameraSpace:
            return worldCamera.get();
        case RenderMode::World:
            return worldCamera ? worldCamera.get() : Camera::main();
    }
    return nullptr;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    // Tested before asking for a view: a null camera would give the default view's mapping instead
    // of plain pixels.
    if (renderMode == RenderMode::Overlay ||
        (renderMode == RenderMode::CameraSpace && !worldCamera))
        return world.xy();
    return CameraView::Of(eventCamera()).WorldToScreenPoint(world).xy();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    if (renderMode == RenderMode::Overlay ||
        (renderMode == RenderMode::CameraSpace && !worldCamera))
        return {screen.x, screen.y, 0};
    // Depth 0 puts the point at the camera's own z, not on the canvas's plane.
    return CameraView::Of(eventCamera()).ScreenToWorldPoint({screen.x, screen.y, 0});
}

void Canvas::PlaceOnScreen(RectTransform& rt) const {
    float s = scaleFactor();
    // The pivot is centred first, because the position set below is the middle of the screen.
    rt.pivot = {0.5f, 0.5f};
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vec3 where{w / 2, h / 2, 0};
    float worldScale = s;
    if (renderMode == RenderMode::CameraSpace && worldCamera) {
        CameraView view = worldCamera->view();
        where = {view.position.x, view.position.y, view.position.z + planeDistance};
        // At scale 1 and 192 pixels per unit, a canvas unit becomes 1/192 of a world unit, so 1920
        // of them fill a visible height of 10.
        worldScale = s / view.PixelsPerUnit();
    }
    rt.SetPosition(where);
    Vec3 ps = rt.parent() ? rt.parent()->lossyScale() : Vec3{1, 1, 1};
    // Cancels the parent's scale: a wanted 1 under a parent scaled by 2 becomes 0.5. A zero parent
    // scale leaves the wanted value as it is.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    rt.localScale = {div(worldScale, ps.x), div(worldScale, ps.y), rt.localScale.z};
}

void Canvas::Awake() {
    if (auto* rt = ComponentCast<RectTransform>(&transform())) rt->Realign();
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("renderMode", renderMode);
    v.Field("worldCamera", worldCamera);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("planeDistance", planeDistance);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
