#pragma once
// Gives the loading scene's animated character a random look when it appears.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class AnimScript;

class ZombiActiveAnimLoadScene : public eng::Behaviour {
  public:
    eng::Ref<AnimScript> _animScript;

    void Start() override;
    void Fields(eng::FieldVisitor& v) override;
};

}  // namespace game
