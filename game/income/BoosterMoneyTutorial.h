#pragma once
// The double-money button on the first level: hidden until its station box has introduced it,
// its first press starts the booster for free, and every later press asks for a rewarded video.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class ActivateStationTutorialMoneyBooster;
class BoosterMoney;

class BoosterMoneyTutorial : public eng::Behaviour {
  public:
    static constexpr const char* kActivatedKey = "BoosterMoneyTutorialActivated";

    // Editor data.
    eng::Ref<BoosterMoney> boosterMoney;
    eng::Ref<eng::GameObject> butMoneyAdsTutor;
    eng::Ref<eng::GameObject> arrowTotorial;
    eng::Ref<eng::GameObject> Fader;
    // Optional: the box that introduces the button. When its station is already open at the
    // start (it opened by itself), the introduction counts as given.
    eng::Ref<ActivateStationTutorialMoneyBooster> tutorialStationBox;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    void CheckAndShowTutorial();
    void CloseTutorial();
};

}  // namespace game
