#include "game/chefs/ChefRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/chefs/GiftBoxClickHandler.h"

namespace game {

void RegisterChefComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ChefAI>("ChefAI");
    ComponentRegistry::Register<ChefManager>("ChefManager");
    ComponentRegistry::Register<GiftBoxClickHandler>("GiftBoxClickHandler");
    ComponentRegistry::RegisterHandler<ChefManager>("ChefManager", "ActivateFirstInactiveGiftBox",
                                                    &ChefManager::ActivateFirstInactiveGiftBox);
}

}  // namespace game
