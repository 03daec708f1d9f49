#pragma once
// A dish's purchase spot in the restaurant: a short tap on it (not a drag, not over the
// interface, and while panels may open) opens or closes the dish's purchase panel. The first
// level's tutorial overrides ActivatePanel and calls this base.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class FeedbackSequence;
}

namespace game {

class StationPurchaseUIManager;

class ActivateBuyPanel : public eng::Behaviour {
  public:
    // A press that moved further than this, in pixels, is a drag and opens nothing.
    static constexpr float kDragDistance = 5;

    // Editor data.
    eng::Ref<eng::FeedbackSequence> tapAnimation;
    eng::Ref<StationPurchaseUIManager> stationPurchaseUI;
    std::string panelTag;

    eng::Vec3 initialMousePosition{};
    bool isDragging = false;

    void Fields(eng::FieldVisitor& v) override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Update() override;

    virtual void ActivatePanel();

    // With a finger down, whether the interface has an element under the first finger; with
    // none, whether the mouse pointer is over one.
    static bool IsPointerOverUIObject();
};

}  // namespace game
