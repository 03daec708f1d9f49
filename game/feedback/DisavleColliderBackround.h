#pragma once
// The panel gate: while the background's collider is off it takes no taps, and while
// CanOpenPanels is false no station or purchase panel opens. The tutorials flip both, 0.3 s
// after asking, so a second request opens what the first one closed.
#include "engine/core/Behaviour.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class DisavleColliderBackround : public eng::Behaviour {
  public:
    static constexpr float kToggleDelay = 0.3f;
    // Shared by the whole process; false until a scene's gate starts.
    static inline bool CanOpenPanels = false;

    eng::Ref<eng::BoxCollider2D> collider2D;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    // Each request schedules its own toggle; requests are not merged.
    void InvokeDisableOnEnableColliderBackRound();
    void DisableOnEnableColliderBackRound();
};

}  // namespace game
