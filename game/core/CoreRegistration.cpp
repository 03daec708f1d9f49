/*
 * Ties component classes and button handlers to the text names that scene files use, and clears
 * the static state these classes share. Registration is by string, so renaming a class or method
 * in C++ leaves scenes working as long as its string stays the same.
 */
#include "game/core/CoreRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/DisplayVersion.h"
#include "game/core/GameDataManager.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/PrivacyPolicyPanel.h"
#include "game/core/Progress_ctrl.h"
#include "game/core/SaveSystem.h"

namespace game {

void RegisterCoreComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<SaveSystem>("SaveSystem");
    ComponentRegistry::Register<GameDataManager>("GameDataManager");
    ComponentRegistry::Register<OfflineTimeCalculator>("OfflineTimeCalculator");
    ComponentRegistry::Register<InitialLoadManager>("InitialLoadManager");
    ComponentRegistry::Register<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    ComponentRegistry::Register<DisplayVersion>("DisplayVersion");
    ComponentRegistry::Register<Progress_ctrl>("Progress_ctrl");

    // A handler is found by component name and method name together, so the first string repeats
    // the name its class was registered under above.
    ComponentRegistry::RegisterHandler<InitialLoadManager>("InitialLoadManager", "OnAcceptPolicy",
                                                           &InitialLoadManager::OnAcceptPolicy);
    ComponentRegistry::RegisterHandler<InitialLoadManager>("InitialLoadManager", "LoadScene",
                                                           &InitialLoadManager::LoadScene);
    ComponentRegistry::RegisterHandler<SaveSystem>("SaveSystem", "LoadNewLevel",
                                                   &SaveSystem::LoadNewLevel);
    ComponentRegistry::RegisterHandler<PrivacyPolicyPanel>("PrivacyPolicyPanel", "CheckToggles",
                                                           &PrivacyPolicyPanel::CheckToggles);
}

// Static state outlives a scene, so without this call one test's pending level, service host or
// instances would carry over into the next.
void ResetCoreStatics() {
    SaveSystem::ResetStatics();
    InitialLoadManager::SceneToLoad.clear();
    // An empty optional removes the host that was set, which differs from setting an empty name.
    OfflineTimeCalculator::SetTimeServiceHost(std::nullopt);
    GameDataManager::Instance.reset();
    OfflineTimeCalculator::Instance.reset();
}

}  // namespace game
