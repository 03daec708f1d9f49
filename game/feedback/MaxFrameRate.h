#pragma once
// Runs the game at 60 frames per second and keeps the screen awake while it is in front; while
// paused or after quitting the device's own sleep setting applies again.
#include "engine/core/Behaviour.h"

namespace game {

class MaxFrameRate : public eng::Behaviour {
  public:
    static constexpr int kTargetFrameRate = 60;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace game
