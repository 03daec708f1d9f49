#pragma once
// An orthographic camera. The main camera is the first active one tagged "MainCamera", else the
// first active one.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/CameraView.h"

namespace eng {

class Camera : public Behaviour {
  public:
    float orthographicSize = 5;  // half the visible height, in world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    static Camera* main();
    CameraView view() const { return CameraView::Of(this); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return view().WorldToScreenPoint(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return view().ScreenToWorldPoint(screen); }
    float aspect() const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
