/*
 * Two functions bracket the game's life in a process. The first calls the registration function of
 * each game module, and main does this once, before any scene is loaded. The second empties the
 * static state that the game's classes share. The run settings built in main carry it as
 * resetGame, so the engine's runners get it without knowing the game's classes.
 */
#include "app/GameRegistration.h"

#include "game/chefs/ChefRegistration.h"
#include "game/clients/ClientRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/feedback/ClickSoundPrefabsManager.h"
#include "game/feedback/DebugTextManager.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/feedback/VerticalCameraMover.h"
#include "game/feedback/VibrationManager.h"
#include "game/feedback/ViewRegistration.h"
#include "game/income/IncomeRegistration.h"
#include "game/kitchen/KitchenRegistration.h"
#include "game/kitchen/PanelRegistration.h"
#include "game/levels/LevelProgressManager.h"
#include "game/levels/LevelProgressTutorManager.h"
#include "game/levels/LevelRegistration.h"
#include "game/money/CurrencyManager.h"
#include "game/money/DiamondManager.h"
#include "game/money/DiamondRegistration.h"
#include "game/money/MoneyRegistration.h"
#include "game/services/ADSRewardAppodeal.h"
#include "game/services/AnalizeFirebase.h"
#include "game/services/NotificationManager.h"
#include "game/services/ServicesRegistration.h"

namespace game {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterDiamondComponents();
    RegisterViewComponents();
    RegisterPanelComponents();
    RegisterServicesComponents();
    RegisterClientComponents();
    RegisterMoneyComponents();
    RegisterFeedbackComponents();
    RegisterKitchenComponents();
    RegisterChefComponents();
    RegisterIncomeComponents();
    RegisterLevelComponents();
}

// The core statics go first, then the wallet events, the singletons and the interface flags. A new
// static that outlives a scene needs its line here, or the next run in the same process starts
// with the last one's value.
void ResetGameStatics() {
    ResetCoreStatics();
    CurrencyManager::OnCoinsChanged.Clear();
    DiamondManager::OnDiamondsChanged.Clear();
    AnalizeFirebase::Instance.reset();
    ADSRewardAppodeal::InstanceADS.reset();
    NotificationManager::Instance.reset();
    DebugTextManager::Instance.reset();
    ClickSoundPrefabsManager::InstanceSoundBoxManager.reset();
    VibrationManager::Instance.reset();
    LevelProgressTutorManager::InstanceTutorProgress.reset();
    LevelProgressManager::OnFullProgressAchieved.Clear();
    DisavleColliderBackround::CanOpenPanels = false;
    VerticalCameraMover::cameraMoved = false;
}

}  // namespace game
