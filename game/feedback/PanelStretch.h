#pragma once
// Grows an interface panel to a target width at a steady speed; a panel already that wide is
// left alone.
#include "engine/core/Behaviour.h"

namespace eng {
class RectTransform;
}

namespace game {

class PanelStretch : public eng::Behaviour {
  public:
    eng::Ref<eng::RectTransform> panel;
    float stretchSpeed = 5;  // width units per second
    float targetWidth = 500;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace game
