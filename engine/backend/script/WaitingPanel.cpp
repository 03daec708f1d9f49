/*
 * Finds the panel by probing five screen points: the hit in the middle picks the candidate, and
 * the hits near the four corners must then land within it.
 */
#include "engine/backend/script/WaitingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
GameObject* FrontHit(const EventSystem& events, Vec2 p) {
    std::vector<UiHit> hits = events.RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
}
}  // namespace

GameObject* WaitingPanel::Find() {
    EventSystem* events = EventSystem::current();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!events || w < 2 || h < 2) return nullptr;
    GameObject* middle = FrontHit(*events, {w / 2, h / 2});
    if (!middle) return nullptr;
    // The panel is the middle's ancestor just below its canvas.
    Transform* panel = &middle->transform();
    // With canvas > panel > card > button and the button hit, the walk ends on the panel.
    for (Transform* t = panel; t && !t->gameObject().GetComponent<Canvas>(); t = t->parent())
        panel = t;
    // True when the middle hit is itself the canvas object, which leaves no panel below it.
    if (panel->gameObject().GetComponent<Canvas>()) return nullptr;
    // Half a pixel inward keeps each corner inside the screen.
    for (Vec2 corner :
         {Vec2{0.5f, 0.5f}, Vec2{w - 0.5f, 0.5f}, Vec2{0.5f, h - 0.5f}, Vec2{w - 0.5f, h - 0.5f}}) {
        GameObject* hit = FrontHit(*events, corner);
        if (!hit || !hit->transform().IsChildOf(*panel)) return nullptr;
    }
    return &panel->gameObject();
}

}  // namespace eng
