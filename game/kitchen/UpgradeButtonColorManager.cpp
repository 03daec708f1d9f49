/*
 * Makes the booster, purchase and upgrade buttons and their badges show what the current balance
 * can pay for. UpdateButtonColors refreshes the three groups of buttons, while badges have their
 * own two methods. Each method shows the state at the moment of the call, so it has to be called
 * again after the balance, a price or a level changes. Prices are read from the other managers
 * each time; the only state changed here is the set of locked boosters, which outlasts a refresh.
 */
#include "game/kitchen/UpgradeButtonColorManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/income/BoosterButtonUI.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/StationPurchaseUIManager.h"
#include "game/kitchen/UpgradeStationButton.h"
#include "game/money/CurrencyManager.h"

namespace game {

namespace {

bool AnyStationPurchased(const Dish& dish) {
    for (const CookingStation& station : dish.cookingStations)
        if (station.IsPurchased()) return true;
    return false;
}

void SetShown(const eng::Ref<eng::GameObject>& badge, bool shown) {
    if (badge) badge->SetActive(shown);
}

}  // namespace

void UpgradeButtonColorManager::Fields(eng::FieldVisitor& v) {
    v.Field("multiplicatorManager", multiplicatorManager);
    v.Field("stationPurchaseUIManager", stationPurchaseUIManager);
    v.Field("cookingStationUIManager", cookingStationUIManager);
    v.Field("menuManager", menuManager);
    v.Field("currencyManager", currencyManager);
    v.Field("notificationMultiplication", notificationMultiplication);
    v.Field("enoughMoneySprite", enoughMoneySprite);
    v.Field("notEnoughMoneySprite", notEnoughMoneySprite);
}

// Uses currencyManager without a check, so every path that leads here tests it first.
bool UpgradeButtonColorManager::Affordable(const BigIntegerValue& cost) const {
    return currencyManager->HasEnoughCoins(cost.Value());
}

// Changes only the picture; whether the button can be pressed is up to the caller. A button
// without an image, or a look without a sprite, stays as it is.
void UpgradeButtonColorManager::ShowAffordable(eng::Button& button, bool affordable) const {
    const eng::Sprite* look = affordable ? enoughMoneySprite : notEnoughMoneySprite;
    if (eng::Image* image = button.gameObject().GetComponent<eng::Image>(); image && look)
        image->sprite = look;
}

void UpgradeButtonColorManager::UpdateButtonColors() {
    if (!currencyManager) {
        eng::Debug::LogError(
            "UpgradeButtonColorManager: currencyManager is not assigned; the buttons do not "
            "follow the balance.");
        return;
    }
    // Each group checks its own managers, so a scene that lacks one still gets the other groups
    // updated.
    UpdateBoosterButtons();
    UpdatePurchaseButtons();
    UpdateUpgradeButtons();
}

void UpgradeButtonColorManager::UpdateBoosterButtons() {
    if (!multiplicatorManager) return;
    for (MultiplicatorButtonData& entry : multiplicatorManager->GetButtons()) {
        // A used booster is left alone, so a refresh cannot switch its button back on.
        if (entry.multiplicatorUsed) continue;
        BoosterButtonUI* ui = entry.buttonUI.get();
        eng::Button* buy = ui ? ui->buttonBuy.get() : nullptr;
        if (!buy) continue;
        const bool affordable = Affordable(entry.cost);
        ShowAffordable(*buy, affordable);
        // The look follows the price alone, while pressing also needs the booster to be unlocked:
        // a locked booster that can be paid for looks affordable but does not react.
        buy->interactable = affordable && !IsBoosterLocked(entry.id_Bosster);
    }
}

void UpgradeButtonColorManager::UpdatePurchaseButtons() {
    if (!stationPurchaseUIManager) return;
    for (StationPurchasePanelData& record : stationPurchaseUIManager->GetStationPurchasePanels()) {
        eng::Button* buy = record.butBuy.get();
        if (!buy) continue;
        const bool affordable = Affordable(record.purchaseCost);
        ShowAffordable(*buy, affordable);
        buy->interactable = affordable;
    }
}

// Pairs each upgrade panel with the dish its tag names; a pair without a dish or button is
// skipped.
void UpgradeButtonColorManager::UpdateUpgradeButtons() {
    if (!cookingStationUIManager || !menuManager) return;
    for (StationPanelPair& pair : cookingStationUIManager->GetStationPanelPairs()) {
        const Dish* dish = menuManager->FindDish(pair.stationTag);
        eng::Button* upgrade = pair.dishUIInfo.butBuy.get();
        if (!dish || !upgrade) continue;
        // With a maximum of 25, a dish at 25 counts as finished and its button stays on even with
        // no coins, while one at 24 depends on its price.
        const bool isMax = dish->currentLevel >= menuManager->GetMaxLevelsForStations();
        // At the maximum level the button looks usable and stays on; the hold button itself
        // refuses every upgrade there.
        const bool usable = isMax || Affordable(dish->currentUpgradeCost);
        ShowAffordable(*upgrade, usable);
        upgrade->SetEnabled(usable);
        // The hold button gets the flag on every refresh, so it also learns when the dish is below
        // the maximum.
        if (auto* hold = upgrade->gameObject().GetComponent<UpgradeStationButton>())
            hold->IsMaxLevel = isMax;
    }
}

// The purchase badges come first because they need fewer managers; the upgrade badges also need
// the menu. Unlike the upgrade button, a badge is hidden at the maximum level, since there is
// nothing left to buy.
void UpgradeButtonColorManager::UpdateStationPurchaseNotificationsOrUpgrade() {
    if (!currencyManager) return;
    if (stationPurchaseUIManager)
        for (StationPurchasePanelData& record :
             stationPurchaseUIManager->GetStationPurchasePanels())
            if (record.notificationObjectPurchase)
                SetShown(record.notificationObjectPurchase, Affordable(record.purchaseCost));
    if (!cookingStationUIManager || !menuManager) return;
    for (StationPanelPair& pair : cookingStationUIManager->GetStationPanelPairs()) {
        const Dish* dish = menuManager->FindDish(pair.stationTag);
        // A dish not bought yet keeps its badge as it was.
        if (!dish || !AnyStationPurchased(*dish)) continue;
        const eng::Ref<eng::GameObject>& badge = pair.dishUIInfo.notificationObject;
        if (dish->currentLevel < menuManager->GetMaxLevelsForStations())
            SetShown(badge, Affordable(dish->currentUpgradeCost));
        else
            SetShown(badge, false);
    }
}

void UpgradeButtonColorManager::UpdateNotificationMultiplicator() {
    // The test runs left to right, so neither manager is used unless both are set; if one is
    // missing, the badge is hidden.
    SetShown(notificationMultiplication, multiplicatorManager && currencyManager &&
                                             multiplicatorManager->AnyAffordable(*currencyManager));
}

// Locking twice or unlocking a booster that is not locked changes nothing, because the ids are
// kept in a set.
void UpgradeButtonColorManager::SetBoosterLocked(int32_t boosterId, bool locked) {
    if (locked)
        lockedBoosters_.insert(boosterId);
    else
        lockedBoosters_.erase(boosterId);
    // Refreshes at once so the lock shows without waiting for a balance change. Without a
    // currencyManager the lock is only remembered and takes effect at a later refresh.
    if (currencyManager) UpdateBoosterButtons();
}

}  // namespace game
