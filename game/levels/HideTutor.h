#pragma once
// A button handler of the first level that puts a screen fader away.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class HideTutor : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> Fader;

    void Fields(eng::FieldVisitor& v) override;
    void Hide_Tutor();
};

}  // namespace game
