/*
 * Adds a one-time introduction of the booster in front of the normal box opening. A stored flag
 * decides whether the button, arrow and fader are shown, and the base class then opens the box in
 * either case.
 */
#include "game/kitchen/ActivateStationTutorialMoneyBooster.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"

namespace game {

void ActivateStationTutorialMoneyBooster::Fields(eng::FieldVisitor& v) {
    // The base call passes on the inherited fields, such as menuManager and dishName, which the
    // opening depends on.
    ActivateStation::Fields(v);
    v.Field("butAdsBoostMoney", butAdsBoostMoney);
    v.Field("butAdsBoostMoneyAnimation", butAdsBoostMoneyAnimation);
    v.Field("Fader", Fader);
    v.Field("Fader_Animation", Fader_Animation);
    v.Field("arrowTotorial", arrowTotorial);
    v.Field("arrowTotorialAnimation", arrowTotorialAnimation);
}

void ActivateStationTutorialMoneyBooster::ActivateStationOpen() {
    if (eng::PlayerPrefs::GetInt(kShownKey, 0) == 0) {
        for (eng::GameObject* shown : {arrowTotorial.get(), butAdsBoostMoney.get(), Fader.get()})
            if (shown) shown->SetActive(true);
        // The sequences start after their objects are switched on.
        for (eng::FeedbackSequence* sequence :
             {Fader_Animation.get(), butAdsBoostMoneyAnimation.get(), arrowTotorialAnimation.get()})
            if (sequence) sequence->Play();
        eng::PlayerPrefs::SetInt(kShownKey, 1);
        eng::PlayerPrefs::Save();
    }
    ActivateStation::ActivateStationOpen();
}

bool ActivateStationTutorialMoneyBooster::StationAlreadyOpen() const {
    Dish* dish = menuManager ? menuManager->FindDish(dishName) : nullptr;
    // id_Station is an index into cookingStations: with 3 stations, 0 to 2 are valid. An unknown
    // dish or an index out of range counts as not open.
    if (!dish || id_Station < 0 || static_cast<size_t>(id_Station) >= dish->cookingStations.size())
        return false;
    return dish->cookingStations[static_cast<size_t>(id_Station)].IsOpen();
}

}  // namespace game
