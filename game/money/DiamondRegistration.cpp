/*
 * Ties the registered names "DiamondManager" and "AddDiamondsDebug" to the class and its method,
 * so the handler is found under its component's name.
 */
#include "game/money/DiamondRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/money/DiamondManager.h"

namespace game {

void RegisterDiamondComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<DiamondManager>("DiamondManager");
    ComponentRegistry::RegisterHandler<DiamondManager>("DiamondManager", "AddDiamondsDebug",
                                                       &DiamondManager::AddDiamondsDebug);
}

}  // namespace game
