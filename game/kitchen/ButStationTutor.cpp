/*
 * Records the tutorial's first step, but only once the menu shows the first dish as available;
 * otherwise nothing is written and a later call can still complete it.
 */
#include "game/kitchen/ButStationTutor.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/levels/LevelProgressTutorManager.h"

namespace game {

void ButStationTutor::TutorBuyFirstStation() {
    MenuManager* menu = eng::FindObjectOfType<MenuManager>();
    Dish* dish = menu ? menu->FindDish(kFirstDish) : nullptr;
    if (!dish || !dish->IsAvailable()) {
        eng::Debug::Log("ButStationTutor: the first dish was not bought; the step stays open.");
        return;
    }
    // The progress record is optional: without it the step is not marked, yet the preference below
    // is still saved.
    if (LevelProgressTutorManager* record =
            LevelProgressTutorManager::InstanceTutorProgress.get()) {
        record->SetStep1Completed(true);
        record->SaveProgress();
    }
    eng::PlayerPrefs::SetInt(kIndicatorShownKey, 1);
    eng::PlayerPrefs::Save();
}

}  // namespace game
