#pragma once
// What an orthographic camera shows: its centre and half height in world units, mapped onto the
// current screen. Also the stand-in view (at the origin, half height 5) when a scene has no
// camera, so drawing and picking still have a defined mapping.
#include "engine/core/Math.h"

namespace eng {

class Camera;

struct CameraView {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;

    // Screen pixels (origin bottom-left); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // z of the screen point is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    float PixelsPerUnit() const;

    static CameraView Of(const Camera* camera);
    static CameraView Main();
};

}  // namespace eng
