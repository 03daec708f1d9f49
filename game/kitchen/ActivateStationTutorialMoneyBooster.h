#pragma once
// The first level's station box that brings the double-money booster: the first time it is
// opened on this installation, the booster's button appears with an arrow and a fader; then the
// box opens as any other.
#include "game/kitchen/ActivateStation.h"

namespace game {

class ActivateStationTutorialMoneyBooster : public ActivateStation {
  public:
    static constexpr const char* kShownKey = "BoosterMoneyTutorialShown";

    eng::Ref<eng::GameObject> butAdsBoostMoney;
    eng::Ref<eng::FeedbackSequence> butAdsBoostMoneyAnimation;
    eng::Ref<eng::GameObject> Fader;
    eng::Ref<eng::FeedbackSequence> Fader_Animation;
    eng::Ref<eng::GameObject> arrowTotorial;
    eng::Ref<eng::FeedbackSequence> arrowTotorialAnimation;

    void Fields(eng::FieldVisitor& v) override;
    void ActivateStationOpen() override;

    // Whether the station this box belongs to is already open (a bought station opens by itself
    // when the level starts, without its box being tapped).
    bool StationAlreadyOpen() const;
};

}  // namespace game
