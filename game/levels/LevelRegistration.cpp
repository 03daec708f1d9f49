#include "game/levels/LevelRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/levels/LevelOpenManager.h"

namespace game {

void RegisterLevelComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LevelOpenManager>("LevelOpenManager");
    ComponentRegistry::RegisterHandler<LevelOpenManager>(
        "LevelOpenManager", "OnOpenLevelButtonClicked",
        &LevelOpenManager::OnOpenLevelButtonClicked);
}

}  // namespace game
