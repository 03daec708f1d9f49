/*
 * Ties the text names used by the scene files to the C++ component types and to the methods their
 * buttons call. Register covers the type, and RegisterHandler adds one method under a component
 * name and a handler name. The strings are a contract with the scene data, so renaming a class or
 * method in C++ must leave them as they are, unusual spellings included.
 */
#include "game/levels/LevelRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/levels/DynamicLevelMessage.h"
#include "game/levels/HideTutor.h"
#include "game/levels/LevelOpenManager.h"
#include "game/levels/LevelProgressManager.h"
#include "game/levels/LevelProgressTutorManager.h"
#include "game/levels/LevelScrollManager.h"
#include "game/levels/TutorialBoosterOpen.h"

namespace game {

void RegisterLevelComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LevelOpenManager>("LevelOpenManager");
    ComponentRegistry::Register<LevelProgressManager>("LevelProgressManager");
    ComponentRegistry::Register<DynamicLevelMessage>("DynamicLevelMessage");
    ComponentRegistry::Register<LevelScrollManager>("LevelScrollManager");
    // The type argument, the first string and the method pointer must agree on one class; the
    // first string repeats the name given to Register.
    ComponentRegistry::RegisterHandler<LevelOpenManager>(
        "LevelOpenManager", "OnOpenLevelButtonClicked",
        &LevelOpenManager::OnOpenLevelButtonClicked);
    ComponentRegistry::RegisterHandler<LevelScrollManager>("LevelScrollManager", "FocusOnObject",
                                                           &LevelScrollManager::FocusOnObject);

    // The first level's tutorials.
    ComponentRegistry::Register<LevelProgressTutorManager>("LevelProgressTutorManager");
    ComponentRegistry::Register<HideTutor>("HideTutor");
    ComponentRegistry::Register<TutorialBoosterOpen>("TutorialBoosterOpen");
    ComponentRegistry::RegisterHandler<HideTutor>("HideTutor", "Hide_Tutor",
                                                  &HideTutor::Hide_Tutor);
    // FinishTutorBooster has no entry among these handlers, because TutorialBoosterOpen attaches
    // it in code to the first booster's buy button.
    ComponentRegistry::RegisterHandler<TutorialBoosterOpen>(
        "TutorialBoosterOpen", "OpenPanelBoosterTuturial",
        &TutorialBoosterOpen::OpenPanelBoosterTuturial);
    ComponentRegistry::RegisterHandler<TutorialBoosterOpen>(
        "TutorialBoosterOpen", "ClosepanelLevelsManager",
        &TutorialBoosterOpen::ClosepanelLevelsManager);
    ComponentRegistry::RegisterHandler<TutorialBoosterOpen>(
        "TutorialBoosterOpen", "FinishTutorLevels", &TutorialBoosterOpen::FinishTutorLevels);
    ComponentRegistry::RegisterHandler<TutorialBoosterOpen>(
        "TutorialBoosterOpen", "CheckDishLevelAndUnlockStation",
        &TutorialBoosterOpen::CheckDishLevelAndUnlockStation);
}

}  // namespace game
