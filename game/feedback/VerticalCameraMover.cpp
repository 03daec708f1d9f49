/*
 * Turns the first touch into vertical camera motion. Start fetches the main camera, and Update
 * follows the touch through its phases: Began decides whether a drag may start, Moved shifts the
 * camera by the finger's step, and Ended closes the drag. cameraMoved is left set when the touch
 * ends, because Tap_FX reads it at the release.
 */
#include "game/feedback/VerticalCameraMover.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"

namespace game {

void VerticalCameraMover::Fields(eng::FieldVisitor& v) {
    v.Field("minY", minY);
    v.Field("maxY", maxY);
    v.Field("speed", speed);
}

void VerticalCameraMover::Start() {
    cam = eng::Camera::main();
    isDragging = false;
}

void VerticalCameraMover::Update() {
    if (eng::Input::touchCount() == 0) return;
    eng::Touch touch = eng::Input::GetTouch(0);
    switch (touch.phase) {
        case eng::TouchPhase::Began: {
            eng::EventSystem* events = eng::EventSystem::current();
            bool overUi = events && events->IsPointerOverGameObject(touch.fingerId);
            if (overUi && !IsPointerOverUntaggedUI(touch)) return;
            touchStart = touch.position;
            isDragging = true;
            cameraMoved = false;
            break;
        }
        case eng::TouchPhase::Moved: {
            if (!isDragging) return;
            // A finger moving down gives a positive step and raises the camera. With speed 0.1,
            // 100 units down in a 0.02 s frame give 0.02 * 0.1 * 100 = 0.2, which is above
            // kMovedThreshold.
            float deltaY = eng::Time::deltaTime() * (speed * (touchStart.y - touch.position.y));
            // Tests the step before MoveCamera applies the height limits, so a drag against minY
            // or maxY counts as well.
            if (std::fabs(deltaY) > kMovedThreshold) cameraMoved = true;
            MoveCamera(deltaY);
            // The next step is measured from here; with the old point kept, distance already
            // applied would be added again.
            touchStart = touch.position;
            break;
        }
        case eng::TouchPhase::Ended:
            isDragging = false;
            break;
        case eng::TouchPhase::Stationary:
        case eng::TouchPhase::Canceled:
            break;
    }
}

void VerticalCameraMover::MoveCamera(float deltaY) {
    if (!cam) return;
    eng::Transform& t = cam->transform();
    eng::Vec3 p = t.position();
    float y = p.y + deltaY;
    if (y < minY)
        y = minY;
    else if (y > maxY)
        y = maxY;
    t.SetPosition({p.x, y, p.z});
}

bool VerticalCameraMover::IsPointerOverUntaggedUI(eng::Vec2 position) {
    eng::EventSystem* events = eng::EventSystem::current();
    if (!events) return false;
    for (const eng::UiHit& hit : events->RaycastAll(position))
        if (hit.gameObject && hit.gameObject->CompareTag(kUntaggedTag)) return true;
    return false;
}

bool VerticalCameraMover::IsPointerOverUntaggedUI(const eng::Touch& touch) {
    return IsPointerOverUntaggedUI(touch.position);
}

}  // namespace game
