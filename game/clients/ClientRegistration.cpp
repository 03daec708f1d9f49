/*
 * Registers the eight component types of the client code, each under a string equal to its class
 * name. The calls do not depend on one another, and a further component type needs its own include
 * and its own line here.
 */
#include "game/clients/ClientRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/clients/AnimScript.h"
#include "game/clients/BackgroundCharacterManager.h"
#include "game/clients/ClientPositionPairTracker.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/IdNameClients.h"
#include "game/clients/ObjectsPool.h"
#include "game/clients/QueueController.h"
#include "game/clients/ZombiActiveAnimLoadScene.h"

namespace game {

void RegisterClientComponents() {
    using eng::ComponentRegistry;
    // The string is the key the registry gets, so after a class is renamed in C++, scenes that use
    // the old name load only while the string here stays unchanged.
    ComponentRegistry::Register<QueueController>("QueueController");
    ComponentRegistry::Register<ClientsMovement>("ClientsMovement");
    ComponentRegistry::Register<ObjectsPool>("ObjectsPool");
    ComponentRegistry::Register<ClientPositionPairTracker>("ClientPositionPairTracker");
    ComponentRegistry::Register<AnimScript>("AnimScript");
    ComponentRegistry::Register<IdNameClients>("IdNameClients");
    ComponentRegistry::Register<ZombiActiveAnimLoadScene>("ZombiActiveAnimLoadScene");
    ComponentRegistry::Register<BackgroundCharacterManager>("BackgroundCharacterManager");
}

}  // namespace game
