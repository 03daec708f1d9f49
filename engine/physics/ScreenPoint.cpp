/*
 * Finds the screen point at the middle of an object, taking the first source that can give a box.
 */
#include "engine/physics/ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Renderer.h"

namespace eng {

Vec2 ScreenPoint::Of(const GameObject& go) {
    if (auto* rt = ComponentCast<RectTransform>(&go.transform())) {
        Rect r;
        if (RectTransformUtility::ScreenRect(*rt, r))
            return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Reached also when a RectTransform yields no screen rectangle; its world shape or position
    // then serves instead.
    CameraView view = CameraView::Main();
    Rect world;
    if (const Collider2D* c = go.GetComponent<Collider2D>()) {
        world = c->bounds();
    } else if (const Renderer* r = go.GetComponent<Renderer>()) {
        world = r->bounds();
    } else {
        Vec3 p = go.transform().position();
        // A box of no size, so the centre computed below is the position itself.
        world = {p.x, p.y, 0, 0};
    }
    return view.WorldToScreenPoint({world.x + world.width / 2, world.y + world.height / 2, 0}).xy();
}

}  // namespace eng
