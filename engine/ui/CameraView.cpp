/*
 * Converts between world units and screen pixels with one scale for both axes, taking the view's
 * position as the centre of the screen.
 */
#include "engine/ui/CameraView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"

namespace eng {

namespace {
float ScreenW() { return static_cast<float>(std::max(1, Screen::width())); }
float ScreenH() { return static_cast<float>(std::max(1, Screen::height())); }
}  // namespace

float CameraView::PixelsPerUnit() const {
    // At half height 5 on a screen 1920 pixels high, one unit is 1920 / 10 = 192 pixels. The lower
    // bound keeps a zero or negative size from dividing by zero.
    return ScreenH() / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vec3 CameraView::WorldToScreenPoint(Vec3 world) const {
    float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + ScreenW() / 2,
            (world.y - position.y) * ppu + ScreenH() / 2, world.z - position.z};
}

Vec3 CameraView::ScreenToWorldPoint(Vec3 screen) const {
    float ppu = PixelsPerUnit();
    return {position.x + (screen.x - ScreenW() / 2) / ppu,
            position.y + (screen.y - ScreenH() / 2) / ppu, position.z + screen.z};
}

CameraView CameraView::Of(const Camera* camera) {
    // No camera gives the struct's default view.
    if (!camera) return {};
    return {camera->transform().position(), camera->orthographicSize};
}

CameraView CameraView::Main() { return Of(Camera::main()); }

}  // namespace eng
