#pragma once
// The cooking animation of one station, switched on by the chef when it starts cooking there and
// off when the portion is ready. Stopping puts the animated sprite back to its own scale, so an
// animation cut off halfway leaves no stretched station behind. The cooking sign (steam over the
// pan) shows for exactly as long, however long the dish takes.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class FeedbackSequence;
class GameObject;
}  // namespace eng

namespace game {

class ActivateAnimationStation : public eng::Behaviour {
  public:
    eng::Ref<eng::FeedbackSequence> cookingAnimation;
    eng::Ref<eng::GameObject> spriteStation;
    eng::Ref<eng::GameObject> cookingSign;
    eng::Vec3 localScale{1, 1, 1};

    void ActivateStationAnim();
    void DisableStationAnim();

    void Start() override;
    void Fields(eng::FieldVisitor& v) override;
};

}  // namespace game
