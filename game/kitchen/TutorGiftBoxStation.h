#pragma once
// The first level's tutorial box: tapping it marks the guided tutorial's second step. It sits on
// the first dish's first station box, beside the box's own opening.
#include "engine/core/Behaviour.h"

namespace game {

class TutorGiftBoxStation : public eng::Behaviour {
  public:
    void OnMouseDown() override;
};

}  // namespace game
