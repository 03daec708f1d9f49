/*
 * The screen-to-box tests build on each other: containment uses the local point, which uses the
 * world point. The world step realigns the box and its ancestors first, so the answer fits changes
 * made since the last layout pass.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCollector.h"

namespace eng {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screen, const Camera* camera,
                                                              Vec3& world) {
    // A NaN point is refused before `world` is written, so callers must check the result.
    if (std::isnan(screen.x) || std::isnan(screen.y)) return false;
    rect.RealignChain();
    if (!camera) {
        // Without a camera, screen pixels serve directly as world x and y.
        world = {screen.x, screen.y, rect.position().z};
        return true;
    }
    // Orthographic cameras look straight along z, so the box's plane is met at the same x and y.
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = rect.position().z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screen, const Camera* camera,
                                                              Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    // The result is relative to the pivot, the same space as rect(): a box 100 wide with pivot 0.5
    // runs from -50 to 50.
    local = rect.InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

bool RectTransformUtility::ScreenRect(const RectTransform& rect, Rect& out) {
    Canvas* root = nullptr;
    // The walk goes on to the top, so the outermost canvas wins over nested ones.
    for (const Transform* t = &rect; t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    if (!root) return false;
    rect.RealignChain();
    out = UiCollector::ScreenRect(rect, *root);
    return true;
}

}  // namespace eng
