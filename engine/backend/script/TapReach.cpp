/*
 * Decides whether a press at a screen point would land on a given object, and answers in text
 * where empty means yes. Check first rules out points off the screen, then asks the event system
 * for the front interface element, and turns to the physics world only for a target without a
 * RectTransform. Nothing is pressed here.
 */
#include "engine/backend/script/TapReach.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "engine/backend/script/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::string Point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

// The reasons are built by appending: GCC 12 takes a literal put before a temporary string
// ("\"" + path) for an overlapping copy and warns (-Wrestrict) in release builds.
std::string Reason(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
}

bool Within(const GameObject& go, const GameObject& target) {
    return go.transform().IsChildOf(target.transform());
}
}  // namespace

// The bounds are half-open: on an 800x600 screen (799.5, 599.5) passes and (800, 0) does not. Only
// the message rounds the point.
std::string TapReach::OnScreen(Vec2 p) {
    if (p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
        p.y < static_cast<float>(Screen::height()))
        return {};
    return "the point " + Point(p) + " is off the " + std::to_string(Screen::width()) + "x" +
           std::to_string(Screen::height()) + " screen";
}

std::string TapReach::Check(GameObject& target, Vec2 p) {
    if (std::string off = OnScreen(p); !off.empty()) return off;
    EventSystem* events = EventSystem::current();
    // Without a current event system the list is empty, so an interface target is refused while a
    // world target still goes on to the collider test.
    std::vector<UiHit> hits = events ? events->RaycastAll(p) : std::vector<UiHit>{};
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;

    if (dynamic_cast<RectTransform*>(&target.transform())) {
        if (!top) return "no interface element takes a tap at " + Point(p);
        // Receivers are compared by address, so an element outside the target still counts when
        // both hand their press to the same object.
        if (Within(*top, target) ||
            &EventSystem::PressTarget(*top) == &EventSystem::PressTarget(target))
            return {};
        return Reason({"\"", ObjectPath::Of(*top), "\" would take the tap at ", Point(p)});
    }
    // For a world target, an interface element at the point decides the answer before colliders
    // are looked at.
    if (top)
        return Reason(
            {"the interface element \"", ObjectPath::Of(*top), "\" is over it at ", Point(p)});
    const Vec3 world = CameraView::Main().ScreenToWorldPoint({p.x, p.y, 0});
    Collider2D* front = Physics2D::OverlapPoint(world.xy());
    if (!front) return "no collider takes a tap at " + Point(p);
    if (Within(front->gameObject(), target)) return {};
    return Reason(
        {"\"", ObjectPath::Of(front->gameObject()), "\" is in front of it at ", Point(p)});
}

}  // namespace eng
