#include "game/levels/LevelRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/levels/DynamicLevelMessage.h"
#include "game/levels/LevelOpenManager.h"
#include "game/levels/LevelProgressManager.h"
#include "game/levels/LevelScrollManager.h"

namespace game {

void RegisterLevelComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LevelOpenManager>("LevelOpenManager");
    ComponentRegistry::Register<LevelProgressManager>("LevelProgressManager");
    ComponentRegistry::Register<DynamicLevelMessage>("DynamicLevelMessage");
    ComponentRegistry::Register<LevelScrollManager>("LevelScrollManager");
    ComponentRegistry::RegisterHandler<LevelOpenManager>(
        "LevelOpenManager", "OnOpenLevelButtonClicked",
        &LevelOpenManager::OnOpenLevelButtonClicked);
    ComponentRegistry::RegisterHandler<LevelScrollManager>("LevelScrollManager", "FocusOnObject",
                                                           &LevelScrollManager::FocusOnObject);
}

}  // namespace game
