#pragma once
// Put on a full-screen panel that stands for something outside the game (an ad video, a system
// dialog, a wait for one): while its object is active, the game's own input (touches, the button
// and collider presses) is held, and only the interface reaches the panel's buttons.
#include "engine/core/Behaviour.h"

namespace eng {

class InputBlocker : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Hold(bool hold);
};

}  // namespace eng
