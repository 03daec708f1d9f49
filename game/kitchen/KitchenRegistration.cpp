#include "game/kitchen/KitchenRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/kitchen/ActivateAnimationStation.h"
#include "game/kitchen/ActivateStation.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"

namespace game {

void RegisterKitchenComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<MenuManager>("MenuManager");
    ComponentRegistry::Register<KitchenManager>("KitchenManager");
    ComponentRegistry::Register<ActivateStation>("ActivateStation");
    ComponentRegistry::Register<ActivateAnimationStation>("ActivateAnimationStation");
}

}  // namespace game
