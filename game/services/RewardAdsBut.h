#pragma once
// The ad button of the double-money booster: asks for a video whose reward starts the booster.
#include "engine/core/Behaviour.h"

namespace game {

class RewardAdsBut : public eng::Behaviour {
  public:
    void ShowRewardAds();
};

}  // namespace game
