/*
 * Turns the input system's touches and mouse into presses, kept in presses_ by pointer id from
 * Down to Up. Down raycasts, resolves the hit to a target and remembers it; Move only feeds a
 * scroll view; Up removes the press and decides whether it was a click. Handlers run through
 * Engine::Guard and may change the scene, so targets are held as Ref and checked again before
 * later use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCollector.h"

namespace eng {

namespace {
template <class F>
void SendToBehaviours(Engine& e, GameObject& go, const char* what, F&& call) {
    // The list is taken before the first call, and each behaviour is tested just before its own,
    // so one that an earlier handler destroyed or disabled is skipped.
    std::vector<Behaviour*> list = go.GetComponents<Behaviour>();
    for (Behaviour* b : list)
        if (b->IsAlive() && b->isActiveAndEnabled()) e.Guard(b, what, [&] { call(*b); });
}
}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<EventSystem>() : nullptr;
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<UiHit> hits;
    Engine* e = Engine::TryCurrent();
    if (!e) return hits;
    std::vector<UiBatch> batches = UiCollector::Collect(*e);
    // Batches and their elements come in draw order, so walking both backwards puts the top-most
    // hit first, which Down and TopTarget rely on when they take the front.
    for (auto b = batches.rbegin(); b != batches.rend(); ++b)
        for (auto el = b->elements.rbegin(); el != b->elements.rend(); ++el)
            if (el->graphic->raycastTarget && el->blocksRaycasts && el->Catches(screen))
                hits.push_back({&el->graphic->gameObject(), el->graphic});
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    InputSystem* in = Engine::TryCurrent() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
    return in && !RaycastAll(in->mousePosition()).empty();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    InputSystem* in = Engine::TryCurrent() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
    const Touch* t = in ? in->FindTouch(fingerId) : nullptr;
    return t && !RaycastAll(t->position).empty();
}

GameObject& EventSystem::PressTarget(GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent())
        for (Behaviour* b : t->gameObject().GetComponents<Behaviour>())
            if (b->enabled() &&
                (dynamic_cast<Selectable*>(b) || dynamic_cast<IPointerDownHandler*>(b) ||
                 dynamic_cast<IPointerUpHandler*>(b) || dynamic_cast<IPointerClickHandler*>(b)))
                return t->gameObject();
    return hit;
}

// Resolves the hit through PressTarget just as Down does, so Up can compare the two objects
// directly.
GameObject* EventSystem::TopTarget(Vec2 pos) const {
    std::vector<UiHit> hits = RaycastAll(pos);
    return hits.empty() ? nullptr : &PressTarget(*hits.front().gameObject);
}

void EventSystem::Down(int id, Vec2 pos) {
    // Closes the old press first: its target gets OnPointerUp but no click.
    if (presses_.count(id)) Up(id, pos, false);  // a release that never came
    std::vector<UiHit> hits = RaycastAll(pos);
    if (hits.empty()) return;
    GameObject& target = PressTarget(*hits.front().gameObject);
    Press p;
    p.target = Ref<GameObject>(&target);
    p.start = pos;
    // Starts from the hit object, not the press target, so a button inside a scroll view can be
    // pressed and still scroll it. The nearest enabled ScrollRect wins.
    for (Transform* t = &hits.front().gameObject->transform(); t && !p.scroll; t = t->parent())
        if (ScrollRect* s = t->gameObject().GetComponent<ScrollRect>(); s && s->enabled())
            p.scroll = Ref<ScrollRect>(s);
    // Stored before the handlers run, so the press is already on record whatever they do.
    presses_[id] = p;
    PointerEventData data{pos, id};
    SendToBehaviours(Engine::Current(), target, "OnPointerDown",
                     [&](Behaviour& b) { b.OnPointerDown(data); });
}

void EventSystem::Move(int id, Vec2 pos, Vec2 delta) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& p = it->second;
    ScrollRect* s = p.scroll.get();
    // Without a usable scroll view, dragging stays false, so a long move can still end in a click
    // if the release is over the same target.
    if (!s || !s->isActiveAndEnabled()) return;
    // From a start at (100, 100), a move to (104, 103) is 5 pixels and does nothing. Going on to
    // (106, 108) makes it 10, and the first scroll is the whole (6, 8), not the last step (2, 5).
    if (!p.dragging && (pos - p.start).Magnitude() >= kDragThreshold) {
        p.dragging = true;
        delta = pos - p.start;  // the part before the threshold scrolls too
    }
    if (p.dragging) Engine::Current().Guard(s, "scroll", [&] { s->Drag(delta); });
}

void EventSystem::Up(int id, Vec2 pos, bool mayClick) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and erased before any return or handler, so a target that vanished during the press
    // leaves no entry behind.
    Press p = it->second;
    presses_.erase(it);
    GameObject* target = p.target.get();
    if (!target || !target->activeInHierarchy()) return;
    Engine& e = Engine::Current();
    PointerEventData data{pos, id};
    SendToBehaviours(e, *target, "OnPointerUp", [&](Behaviour& b) { b.OnPointerUp(data); });
    // Tested again because an OnPointerUp handler may have destroyed or deactivated the target.
    if (!mayClick || p.dragging || !target->IsAlive() || !target->activeInHierarchy()) return;
    // A fresh raycast at the release point: if something else now covers the target, there is no
    // click.
    if (TopTarget(pos) != target) return;
    SendToBehaviours(e, *target, "OnPointerClick", [&](Behaviour& b) { b.OnPointerClick(data); });
}

void EventSystem::PointerEvents() {
    Engine* e = Engine::TryCurrent();
    InputSystem* in = e ? e->GetSystem<InputSystem>() : nullptr;
    if (!in) return;
    std::vector<Touch> touches = in->touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                Down(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                Move(t.fingerId, t.position, t.deltaPosition);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Up(t.fingerId, t.position, true);
                break;
            case TouchPhase::Canceled:
                Up(t.fingerId, t.position, false);
                break;
        }
    }
    // The touches above have already sent these events, so handling the mouse too would press
    // twice.
    if (in->mouseFromTouch()) return;
    // Shares presses_ with the finger ids, so it must differ from all of them.
    constexpr int kMouse = -1;
    // Down, move, up in this order lets a press and release within one frame still click.
    if (in->mouseButtonDown()) Down(kMouse, in->mousePosition());
    if (in->mouseButton() && !(in->mouseDelta() == Vec2{}))
        Move(kMouse, in->mousePosition(), in->mouseDelta());
    if (in->mouseButtonUp()) Up(kMouse, in->mousePosition(), true);
}

}  // namespace eng
