#pragma once
// What the coin wallet asks, after every balance change, to recommend a booster the player can
// now afford. The booster recommendation implements it.
#include "engine/core/Behaviour.h"

namespace game {

class IBoosterRecommendation : public eng::Behaviour {
  public:
    virtual void RecommendBoosters() = 0;
};

}  // namespace game
