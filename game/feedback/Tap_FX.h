#pragma once
// Shows a small effect on the screen interface wherever a tap is released, unless the press was
// a drag that moved the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class Tap_FX : public eng::Behaviour {
  public:
    // Editor data: the effect, expected to remove itself when it has played.
    eng::Ref<eng::GameObject> TapFX;
    // True in the frame of a release, so one release makes at most one effect.
    bool Hold = false;

    void Fields(eng::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace game
