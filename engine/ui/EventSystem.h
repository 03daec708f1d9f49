#pragma once
// Interface pointer events. Each frame, after input is sampled, every finger (or the raw mouse)
// that goes down over the interface presses the element on top; its release goes to the same
// object wherever it happens, and a release over the same element is a click.
//
// The object a press goes to: from the top-most raycast target up through its parents, the first
// object with an enabled Selectable (a button, toggle, ...) or an enabled behaviour that is an
// IPointerDownHandler, IPointerUpHandler or IPointerClickHandler; when there is none, the hit
// object itself. Every enabled behaviour of that object gets OnPointerDown, OnPointerUp and, for
// a click, OnPointerClick (buttons and toggles act on that, when usable). A press that drags a
// scroll view further than kDragThreshold scrolls it and is no click.
#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PointerEventData.h"

namespace eng {

class Graphic;
class ScrollRect;

struct UiHit {
    GameObject* gameObject = nullptr;  // carries the tag the game tests
    Graphic* graphic = nullptr;
};

class EventSystem final : public EngineSystem {
  public:
    static constexpr float kDragThreshold = 10;  // pixels

    static EventSystem* current();

    // Every active raycast-target graphic of the active canvases under a screen point, top-most
    // first.
    std::vector<UiHit> RaycastAll(Vec2 screen) const;
    std::vector<UiHit> RaycastAll(const PointerEventData& data) const {
        return RaycastAll(data.position);
    }
    // Whether the mouse (which the first finger drives), or the given finger, is over an element
    // now, with this frame's positions.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int fingerId) const;

    // The object that a press on `hit` goes to.
    static GameObject& PressTarget(GameObject& hit);

    void PointerEvents() override;

  private:
    struct Press {
        Ref<GameObject> target;
        Ref<ScrollRect> scroll;
        Vec2 start;
        bool dragging = false;
    };
    void Down(int id, Vec2 pos);
    void Move(int id, Vec2 pos, Vec2 delta);
    void Up(int id, Vec2 pos, bool mayClick);
    GameObject* TopTarget(Vec2 pos) const;

    std::map<int, Press> presses_;
};

}  // namespace eng
