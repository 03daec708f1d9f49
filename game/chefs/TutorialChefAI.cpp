#include "game/chefs/TutorialChefAI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/kitchen/ButStationTutor.h"

namespace game {

void TutorialChefAI::Fields(eng::FieldVisitor& v) {
    ChefAI::Fields(v);
    v.Field("tutorialBuyStation", tutorialBuyStation);
    v.Field("alarmStation", alarmStation);
}

void TutorialChefAI::Start() {
    ChefAI::Start();
    // No order is taken before a dish is on the menu, so the hints also follow the flag from
    // the start: shown to a new player, kept away once the station was bought in an earlier run.
    ShowBuyStationHints();
}

void TutorialChefAI::ShowBuyStationHints() {
    const bool bought = eng::PlayerPrefs::GetInt(ButStationTutor::kIndicatorShownKey, 0) != 0;
    if (tutorialBuyStation) tutorialBuyStation->SetActive(!bought);
    if (alarmStation) alarmStation->SetActive(!bought);
}

void TutorialChefAI::TakeOrderFromClient(eng::GameObject* client) {
    ShowBuyStationHints();
    ChefAI::TakeOrderFromClient(client);
}

}  // namespace game
