#pragma once
// A dish's upgrade spot on its station group: a short tap on it (not a finger drag, not over the
// interface, and while panels may open) opens or closes the dish's upgrade panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class FeedbackSequence;
}

namespace game {

class CookingStationUIManager;

class ActivateUpgradePanel : public eng::Behaviour {
  public:
    static constexpr float kDragDistance = 5;

    // Editor data.
    eng::Ref<eng::FeedbackSequence> tapAnimation;
    eng::Ref<CookingStationUIManager> uiManager;
    std::string panelTag;

    eng::Vec3 initialTouchPosition{};
    bool isDragging = false;

    void Fields(eng::FieldVisitor& v) override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Only a moving first finger counts as a drag here; the mouse never does.
    void Update() override;
};

}  // namespace game
