/*
 * Turns mouse button presses and releases into calls on scene objects. A press is looked up
 * through the main camera and Physics2D, and pressed_ carries the object it hit until the release.
 * Within one call, a release is handled before a press.
 */
#include "engine/physics/ColliderTaps.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/CameraView.h"

namespace eng {

namespace {
// The list is taken before any handler runs; IsAlive is asked just before each call because an
// earlier handler may have destroyed a later behaviour.
void Send(Engine& e, GameObject& go, void (Behaviour::*fn)(), const char* what) {
    std::vector<Behaviour*> list = go.GetComponents<Behaviour>();
    for (Behaviour* b : list)
        if (b->IsAlive()) e.Guard(b, what, [b, fn] { (b->*fn)(); });
}
}  // namespace

void ColliderTaps::PointerEvents() {
    Engine* e = Engine::TryCurrent();
    InputSystem* in = e ? e->GetSystem<InputSystem>() : nullptr;
    if (!in) return;
    if (in->gameInputHeld()) {
        // The screen belongs to something else: a press under way ends without reaching anyone.
        pressed_.reset();
        return;
    }
    if (in->mouseButtonUp()) {
        GameObject* go = pressed_.get();
        // Cleared before the send, so pressed() is already null inside OnMouseUp.
        pressed_.reset();
        if (go && go->activeInHierarchy()) Send(*e, *go, &Behaviour::OnMouseUp, "OnMouseUp");
    }
    if (in->mouseButtonDown()) {
        pressed_.reset();
        Vec2 screen = in->mousePosition();
        Vec3 world = CameraView::Main().ScreenToWorldPoint({screen.x, screen.y, 0});
        if (Collider2D* c = Physics2D::OverlapPoint(world.xy())) {
            pressed_ = Ref<GameObject>(&c->gameObject());
            Send(*e, c->gameObject(), &Behaviour::OnMouseDown, "OnMouseDown");
        }
    }
}

}  // namespace eng
