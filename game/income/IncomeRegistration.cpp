/*
 * Registers the income components by name, and the methods that scene buttons may call by
 * component and method name. Each handler is registered after its component. The names are plain
 * strings, separate from the C++ identifiers, so renaming a class or method in code does not
 * change what scene files refer to.
 */
#include "game/income/IncomeRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/income/BoosterButtonUI.h"
#include "game/income/BoosterMoney.h"
#include "game/income/BoosterMoneyTutorial.h"
#include "game/income/BoosterRecommendationManager.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsDropManager.h"
#include "game/income/CoinsPooler.h"
#include "game/income/MultiplicatorManager.h"
#include "game/income/OfflineManager.h"
#include "game/income/SplashCoinPool.h"
#include "game/income/TipsTutorialManager.h"

namespace game {

// A new component of this group needs its own Register line here, and a method called from a scene
// button needs a RegisterHandler line as well.
void RegisterIncomeComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<BoosterButtonUI>("BoosterButtonUI");
    ComponentRegistry::Register<BoosterMoney>("BoosterMoney");
    ComponentRegistry::Register<BoosterRecommendationManager>("BoosterRecommendationManager");
    ComponentRegistry::Register<CoinsDropManager>("CoinsDropManager");
    ComponentRegistry::Register<CoinTapHandler>("CoinTapHandler");
    ComponentRegistry::Register<CoinsPooler>("CoinsPooler");
    ComponentRegistry::Register<MultiplicatorManager>("MultiplicatorManager");
    ComponentRegistry::Register<SplashCoinPool>("SplashCoinPool");
    ComponentRegistry::RegisterHandler<BoosterMoney>("BoosterMoney", "ActivateBooster",
                                                     &BoosterMoney::ActivateBooster);
    ComponentRegistry::RegisterHandler<BoosterRecommendationManager>(
        "BoosterRecommendationManager", "EnabledPanelMultuplication",
        &BoosterRecommendationManager::EnabledPanelMultuplication);
    // Only the gift box method is offered by name. Buying goes through ActivateBooster, which
    // takes a list entry and is attached to each shop button in code.
    ComponentRegistry::RegisterHandler<MultiplicatorManager>(
        "MultiplicatorManager", "ActivateNewShefBooster",
        &MultiplicatorManager::ActivateNewShefBooster);
    ComponentRegistry::Register<BoosterMoneyTutorial>("BoosterMoneyTutorial");
    ComponentRegistry::RegisterHandler<BoosterMoneyTutorial>(
        "BoosterMoneyTutorial", "CloseTutorial", &BoosterMoneyTutorial::CloseTutorial);
    // Registered without handlers, as are the coin and pool components above.
    ComponentRegistry::Register<TipsTutorialManager>("TipsTutorialManager");
    ComponentRegistry::Register<OfflineManager>("OfflineManager");
    ComponentRegistry::RegisterHandler<OfflineManager>("OfflineManager", "GetReward",
                                                       &OfflineManager::GetReward);
    ComponentRegistry::RegisterHandler<OfflineManager>(
        "OfflineManager", "RequestDoubleOfflineEarnings",
        &OfflineManager::RequestDoubleOfflineEarnings);
}

}  // namespace game
