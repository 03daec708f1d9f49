#pragma once
// The loading bar: the loading scene sets a target fill, and the bar's fill follows it smoothly.
#include "engine/core/Behaviour.h"

namespace eng {
class RectTransform;
}

namespace game {

class Progress_ctrl : public eng::Behaviour {
  public:
    eng::Ref<eng::RectTransform> Fill;  // anchored across the whole bar
    float Init_Width = 0;               // the bar's full width, from its parent box
    float progress = 0;                 // the target fill, 0..1; more is taken as 1
    float p = 0;                        // the fill shown

    // The bar moves after the loading scene has set this frame's target, so the target a frame
    // shows is the one written before it.
    int ExecutionOrder() const override { return -10; }

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace game
