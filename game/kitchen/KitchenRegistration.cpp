/*
 * Enters kitchen component types into the engine's registry under string names, and one method as
 * a named handler, so that they can be found by name instead of by C++ type.
 */
#include "game/kitchen/KitchenRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/kitchen/ActivateAnimationStation.h"
#include "game/kitchen/ActivateStation.h"
#include "game/kitchen/ActivateStationTutorialMoneyBooster.h"
#include "game/kitchen/ButStationTutor.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/TutorGiftBoxStation.h"

namespace game {

void RegisterKitchenComponents() {
    using eng::ComponentRegistry;
    // The strings are independent of the C++ names: renaming a class does not change its key here,
    // while editing a string changes the name it is found under.
    ComponentRegistry::Register<MenuManager>("MenuManager");
    ComponentRegistry::Register<KitchenManager>("KitchenManager");
    ComponentRegistry::Register<ActivateStation>("ActivateStation");
    ComponentRegistry::Register<ActivateAnimationStation>("ActivateAnimationStation");
    ComponentRegistry::Register<ActivateStationTutorialMoneyBooster>(
        "ActivateStationTutorialMoneyBooster");
    ComponentRegistry::Register<TutorGiftBoxStation>("TutorGiftBoxStation");
    ComponentRegistry::Register<ButStationTutor>("ButStationTutor");
    // The first string repeats the component name registered just above, which ties the handler to
    // that component.
    ComponentRegistry::RegisterHandler<ButStationTutor>("ButStationTutor", "TutorBuyFirstStation",
                                                        &ButStationTutor::TutorBuyFirstStation);
}

}  // namespace game
