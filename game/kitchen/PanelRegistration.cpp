/*
 * Registers the panel components under the names scene files use, then the methods that buttons
 * may call on them. Each handler is filed under the same component name that its class was
 * registered with, so renaming a component means changing both places as well as the scenes.
 */
#include "game/kitchen/PanelRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/kitchen/ActivateBuyPanel.h"
#include "game/kitchen/ActivateUpgradePanel.h"
#include "game/kitchen/BackgroundClickHandler.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/StationPurchaseUIManager.h"
#include "game/kitchen/TutorialActivateBuyPanel.h"
#include "game/kitchen/UpgradeButtonColorManager.h"
#include "game/kitchen/UpgradeStation.h"
#include "game/kitchen/UpgradeStationButton.h"

namespace game {

void RegisterPanelComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ActivateBuyPanel>("ActivateBuyPanel");
    ComponentRegistry::Register<ActivateUpgradePanel>("ActivateUpgradePanel");
    // The tutorial spot derives from ActivateBuyPanel but needs its own entry, because a scene
    // picks the class by this name.
    ComponentRegistry::Register<TutorialActivateBuyPanel>("TutorialActivateBuyPanel");
    ComponentRegistry::Register<BackgroundClickHandler>("BackgroundClickHandler");
    ComponentRegistry::Register<CookingStationUIManager>("CookingStationUIManager");
    ComponentRegistry::Register<StationPurchaseUIManager>("StationPurchaseUIManager");
    ComponentRegistry::Register<UpgradeButtonColorManager>("UpgradeButtonColorManager");
    ComponentRegistry::Register<UpgradeStation>("UpgradeStation");
    ComponentRegistry::Register<UpgradeStationButton>("UpgradeStationButton");

    // A handler is a pair of component name and method name, given as text. The compiler checks
    // the method pointer but not the text, so a renamed method still builds while its string keeps
    // the old name.
    ComponentRegistry::RegisterHandler<StationPurchaseUIManager>(
        "StationPurchaseUIManager", "OnPurchaseButtonClicked",
        &StationPurchaseUIManager::OnPurchaseButtonClicked);
    ComponentRegistry::RegisterHandler<StationPurchaseUIManager>(
        "StationPurchaseUIManager", "CloseAllBuyedPanels",
        &StationPurchaseUIManager::CloseAllBuyedPanels);
    ComponentRegistry::RegisterHandler<CookingStationUIManager>(
        "CookingStationUIManager", "CloseAllUpgradePanels",
        &CookingStationUIManager::CloseAllUpgradePanels);
    ComponentRegistry::RegisterHandler<UpgradeStationButton>(
        "UpgradeStationButton", "UpgradeOnClick", &UpgradeStationButton::UpgradeOnClick);
}

}  // namespace game
