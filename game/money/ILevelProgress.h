#pragma once
// What the coin wallet refreshes on every balance change so the level progress recounts dish
// levels and bought boosters. The level progress implements it.
#include "engine/core/Behaviour.h"

namespace game {

class ILevelProgress : public eng::Behaviour {
  public:
    virtual void UpdateLevelProgress() = 0;
};

}  // namespace game
