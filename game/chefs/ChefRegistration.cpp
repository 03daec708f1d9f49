/*
 * Registers four component types of the chef code under their class names, and one ChefManager
 * method as a handler.
 */
#include "game/chefs/ChefRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/chefs/GiftBoxClickHandler.h"
#include "game/chefs/TutorialChefAI.h"

namespace game {

void RegisterChefComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ChefAI>("ChefAI");
    ComponentRegistry::Register<ChefManager>("ChefManager");
    ComponentRegistry::Register<GiftBoxClickHandler>("GiftBoxClickHandler");
    ComponentRegistry::Register<TutorialChefAI>("TutorialChefAI");
    // The handler is keyed by component name plus method name, both plain strings, so renaming the
    // C++ method does not change the key.
    ComponentRegistry::RegisterHandler<ChefManager>("ChefManager", "ActivateFirstInactiveGiftBox",
                                                    &ChefManager::ActivateFirstInactiveGiftBox);
}

}  // namespace game
