#pragma once
// The first level's chef: until the first station has been bought, the hint that asks for a
// station and the mark at it show from the level's start and come back with every order the chef
// takes; afterwards it puts them away.
#include "game/chefs/ChefAI.h"

namespace game {

class TutorialChefAI : public ChefAI {
  public:
    eng::Ref<eng::GameObject> tutorialBuyStation;
    eng::Ref<eng::GameObject> alarmStation;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

  protected:
    void TakeOrderFromClient(eng::GameObject* client) override;

  private:
    void ShowBuyStationHints();
};

}  // namespace game
