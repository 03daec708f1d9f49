/*
 * Handles one press of a dish's upgrade button, from checks to payment. OnUpgradeButtonClicked
 * refuses an unknown dish, a dish at its maximum or a price above the balance before anything
 * changes; then UpgradeDish changes the dish, the panel is redrawn, the records are saved and the
 * coins are taken. The star result travels through starIncreased, which stays set after the call
 * so that the button can react to it.
 */
#include "game/kitchen/UpgradeStation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "game/feedback/DiamondSplashAnimator.h"
#include "game/feedback/VibrationManager.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyManager.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

void UpgradeStation::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("currencyManager", currencyManager);
    v.Field("uiManager", uiManager);
    v.Field("analizeFirebase", analizeFirebase);
    v.Field("diamondAnimator", diamondAnimator);
    v.Field("canEarnDiamonds", canEarnDiamonds);
    v.Field("takeStar", takeStar);
    v.Field("clickBut", clickBut);
}

void UpgradeStation::OnUpgradeButtonClicked(const std::string& dishName) {
    Dish* dish = menuManager->FindDish(dishName);
    if (!dish) return;
    if (dish->currentLevel >= menuManager->GetMaxLevelsForStations() || dish->MaxLevelReached()) {
        eng::Debug::Log("Блюдо уже улучшено до максимального уровня");
        return;
    }
    // Read before UpgradeDish, because RecalcDish works the price out again for the new level. The
    // charge below must be the price that was tested against the balance.
    Money cost = dish->currentUpgradeCost.Value();
    if (!currencyManager->HasEnoughCoins(cost)) {
        eng::Debug::Log("Недостаточно денег для улучшения");
        return;
    }
    UpgradeDish(*dish);
    UpdateUI(dishName);
    menuManager->SaveDishStations();
    currencyManager->SubtractCoins(cost);
    if (clickBut) clickBut->Play();
}

// Charges nothing and does not look at the balance, so a direct caller gets a free level.
void UpgradeStation::UpgradeDish(Dish& dish) {
    if (dish.MaxLevelReached()) {
        eng::Debug::Log("Блюдо уже улучшено до максимального уровня");
        return;
    }
    // The level goes up first, since the recalculation, the star test and the station boxes all
    // work from the new level.
    ++dish.currentLevel;
    dish.RecalcDish(dish.nameDish);
    starIncreased = false;
    starIncreased = UpdateStars(dish);
    menuManager->ActivateStationsForDish(dish.nameDish);
    if (starIncreased && canEarnDiamonds) {
        VibrationManager::Vibrate();
        if (diamondAnimator)
            diamondAnimator->AnimateDiamondFly(dish.nameDish, menuManager->Dishes());
        else
            eng::Debug::LogError(
                "UpgradeStation: diamondAnimator is not assigned; the star's diamonds cannot be "
                "credited.");
    }
    // Reached once per dish: the flag set here makes the guard at the top refuse later calls.
    if (dish.currentLevel == menuManager->GetMaxLevelsForStations()) {
        dish.SetMaxLevelReached(true);
        VibrationManager::Vibrate();
        AnalizeFirebase* analytics =
            analizeFirebase ? analizeFirebase.get() : AnalizeFirebase::Instance.get();
        if (analytics) analytics->LogMaxStationLevel(dish.nameDish);
        eng::Debug::Log("последний уровень");
    }
}

bool UpgradeStation::UpdateStars(Dish& dish) {
    const auto& levels = dish.starUnlockLevels;
    // currentStars doubles as the index of the next threshold, so a dish holding all its stars has
    // no entry left to read.
    if (dish.currentStars < 0 || dish.currentStars >= static_cast<int32_t>(levels.size()))
        return false;
    // With thresholds 10 and 25 and one star held, level 24 earns nothing and level 25 earns the
    // second star.
    if (dish.currentLevel < levels[dish.currentStars]) return false;
    ++dish.currentStars;
    if (takeStar) takeStar->Play();
    return true;
}

void UpgradeStation::UpdateUI(const std::string& dishName) {
    if (!uiManager) return;
    StationPanelPair* pair = uiManager->GetStationPanelPair(dishName);
    if (!pair) return;
    uiManager->UpdateDishInfoUI(*pair);
    uiManager->UpdateStarsAndProgress(*pair);
}

}  // namespace game
