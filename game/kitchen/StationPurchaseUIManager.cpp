/*
 * Fills the purchase panels from the menu, opens and closes them, and carries out purchases. A
 * record's stationName is the key throughout: it finds both the panel record and the dish of the
 * same name in the menu. Panels open by playing their animation and close by resuming it, so no
 * panel is switched off directly here. A purchase first changes the menu and the scene and takes
 * the coins last, once the dish is known to exist.
 */
#include "game/kitchen/StationPurchaseUIManager.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"

namespace game {

void StationPurchaseUIManager::Fields(eng::FieldVisitor& v) {
    v.Field("stationPurchasePanels", stationPurchasePanels);
    v.Field("currencyManager", currencyManager);
    v.Field("menuManager", menuManager);
    v.Field("cookingStationUIManager", cookingStationUIManager);
    v.Field("audioOpenStation", audioOpenStation);
}

void StationPurchaseUIManager::Start() {
    for (StationPurchasePanelData& record : stationPurchasePanels) InitializePanelData(record);
}

// Returns a pointer into the vector, valid only while the list is not resized; null when no record
// has the name.
StationPurchasePanelData* StationPurchaseUIManager::FindRecord(const std::string& stationName) {
    for (StationPurchasePanelData& record : stationPurchasePanels)
        if (record.stationName == stationName) return &record;
    return nullptr;
}

void StationPurchaseUIManager::InitializePanelData(StationPurchasePanelData& panelData) {
    // A dish found here also proves that menuManager is set, so the label code below uses it
    // without a check. A record without a dish leaves its panel as the scene has it.
    Dish* dish = menuManager ? menuManager->FindDish(panelData.stationName) : nullptr;
    if (!dish) return;
    if (dish->spriteDish && panelData.stationImage)
        panelData.stationImage->sprite = dish->spriteDish;
    if (panelData.purchaseCostText)
        panelData.purchaseCostText->text =
            CurrencyConverter::ConvertCurrency(panelData.purchaseCost.Value());
    if (panelData.nameBuyDishTextLocalizer)
        CookingStationUIManager::BindLabel(*panelData.nameBuyDishTextLocalizer,
                                           menuManager->localizationTableDish, dish->nameDishKey);
}

void StationPurchaseUIManager::ActivatePanel(std::string stationName) {
    // A spot without a record, or whose record names no dish, opens nothing: the panel could
    // only offer a purchase that cannot be made.
    StationPurchasePanelData* target = FindRecord(stationName);
    if (!target) {
        eng::Debug::LogError("Панель покупки для " + stationName + " не найдена.");
        return;
    }
    if (!menuManager || !menuManager->FindDish(stationName)) {
        eng::Debug::LogError("Блюдо с именем " + stationName + " не найдено в меню.");
        return;
    }
    // Only a hidden target takes the first branch. A target that is already open falls through to
    // the second with all the others, which is what makes a second tap on the spot close its
    // panel.
    for (StationPurchasePanelData& record : stationPurchasePanels) {
        if (&record == target && record.panel && !record.panel->activeInHierarchy()) {
            record.panel->SetActive(true);
            if (record.animationPanelBuy) record.animationPanelBuy->Play();
            if (audioOpenStation) audioOpenStation->Play();
        } else if (record.animationPanelBuy) {
            record.animationPanelBuy->Resume();
        }
    }
    // The upgrade panels are closed too, so that the two kinds of panel do not overlap.
    if (cookingStationUIManager) cookingStationUIManager->CloseAllUpgradePanels();
}

void StationPurchaseUIManager::CloseAllBuyedPanels() {
    for (StationPurchasePanelData& record : stationPurchasePanels)
        if (record.animationPanelBuy) record.animationPanelBuy->Resume();
}

// Refuses in turn an unknown record, a dish already bought and a balance that is too small; only
// then does anything change. menuManager and currencyManager must be assigned.
void StationPurchaseUIManager::OnPurchaseButtonClicked(std::string stationName) {
    StationPurchasePanelData* record = FindRecord(stationName);
    if (!record) return;
    // The panel stays clickable while its closing half plays; a second tap there must not sell
    // the same dish twice.
    if (Dish* dish = menuManager->FindDish(stationName); dish && dish->IsAvailable()) {
        eng::Debug::Log("Блюдо " + stationName + " уже куплено");
        return;
    }
    Money cost = record->purchaseCost.Value();
    if (!currencyManager->HasEnoughCoins(cost)) {
        eng::Debug::Log("Недостаточно монет для покупки");
        return;
    }
    // Nothing is charged for a dish the menu does not have.
    if (!HandlePostPurchaseActions(*record)) return;
    currencyManager->SubtractCoins(cost);
}

// The menu step goes first because it is the only one that can fail; on failure the panel and the
// spot stay as they were and the caller charges nothing.
bool StationPurchaseUIManager::HandlePostPurchaseActions(StationPurchasePanelData& panelData) {
    if (!ActivateDishInMenu(panelData.stationName)) return false;
    if (panelData.animationPanelBuy) panelData.animationPanelBuy->Resume();
    if (panelData.placeActivePurchasePanel) panelData.placeActivePurchasePanel->SetActive(false);
    if (panelData.cookingStation) panelData.cookingStation->SetActive(true);
    return true;
}

bool StationPurchaseUIManager::ActivateDishInMenu(const std::string& dishName) {
    Dish* dish = menuManager->FindDish(dishName);
    if (!dish) {
        eng::Debug::LogError("Блюдо с именем " + dishName + " не найдено в меню.");
        return false;
    }
    // This is also what the repeated-tap check in OnPurchaseButtonClicked reads, so it has to be
    // set during the purchase itself.
    dish->SetIsAvailable(true);
    if (!dish->cookingStations.empty()) {
        // The first station is bought but not opened: its box stays until it is tapped or the
        // saved records are next loaded.
        dish->cookingStations.front().SetIsPurchased(true);
        menuManager->SaveDishStations();
    }
    return true;
}

}  // namespace game
