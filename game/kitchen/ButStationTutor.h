#pragma once
// The first level's buy button of the first dish also marks the guided tutorial's first step and
// remembers, for the whole installation, that the first station has been bought.
#include "engine/core/Behaviour.h"

namespace game {

class ButStationTutor : public eng::Behaviour {
  public:
    // The dish whose purchase is the first step.
    static constexpr const char* kFirstDish = "dish_01";
    static constexpr const char* kIndicatorShownKey = "TutorialIndicatorShown";

    // Bound after the purchase itself: a purchase that was refused (too few coins) marks nothing.
    void TutorBuyFirstStation();
};

}  // namespace game
