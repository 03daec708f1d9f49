/*
 * Turns the level's booster list into shop buttons and carries out the purchases. Start marks the
 * saved entries as bought and builds a button for each of the others; a click leads to
 * ActivateBooster, which checks the balance and runs the effect for the entry's kind. The effects
 * reach tables, chefs and dishes through the other managers. The bought flag in each entry ties
 * the parts together: it decides which buttons are built, what counts as affordable and when the
 * panel for an emptied shop appears.
 */
#include "game/income/MultiplicatorManager.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/income/BoosterButtonUI.h"
#include "game/income/BoosterRecommendationManager.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/UpgradeButtonColorManager.h"
#include "game/kitchen/UpgradeStation.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"

namespace game {

namespace {

constexpr const char* kNoMenu = "MenuManager не задан в MultiplicatorManager.";
constexpr const char* kNoChefManager = "chefManager не задан в BoosterManager.";

// The text says that the dish with this name was not found.
std::string NotFound(const std::string& dishName) {
    return "Блюдо с именем " + dishName + " не найдено.";
}

}  // namespace

void MultiplicatorManager::Fields(eng::FieldVisitor& v) {
    v.Field("buttonPrefab", buttonPrefab);
    v.Field("buttonsParent", buttonsParent);
    v.Field("localizationTableName", localizationTableName);
    v.Field("buttons", buttons);
    v.Field("queueController", queueController);
    v.Field("chefManager", chefManager);
    v.Field("currencyManager", currencyManager);
    v.Field("menuManager", menuManager);
    v.Field("upgradeStation", upgradeStation);
    v.Field("buttonColorManager", buttonColorManager);
    v.Field("boosterRecommendationManager", boosterRecommendationManager);
    v.Field("audioClickBut", audioClickBut);
    v.Field("scrollList", scrollList);
    v.Field("allBoostersPurchasedPanel", allBoostersPurchasedPanel);
    v.Field("increaseInPriceForAllDishes", increaseInPriceForAllDishes);
    v.Field("decreaseTimeMultipliers", decreaseTimeMultipliers);
}

void MultiplicatorManager::Start() { LoadMultiplicators(); }

void MultiplicatorManager::LoadMultiplicators() {
    // Positions are assigned first because the comparison with the saved ids below depends on
    // them.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].id_Bosster = static_cast<int32_t>(i);

    // A set absorbs repeated ids, and an id beyond the list matches no entry. With four entries
    // and saved ids 0 and 2, buttons are made for 1 and 3. Without a GameDataManager the set stays
    // empty and every entry not already marked gets a button.
    std::set<int32_t> used;
    if (const GameDataManager* manager = GameDataManager::Instance.get())
        for (int32_t id : manager->GetGameData().multiplicatorSaveData.usedBoosterIDs)
            used.insert(id);

    // These pointers lead into the buttons vector, so it must not grow or shrink until the buttons
    // have been created.
    std::vector<MultiplicatorButtonData*> toCreate;
    for (MultiplicatorButtonData& entry : buttons) {
        if (used.count(entry.id_Bosster))
            entry.multiplicatorUsed = true;
        else
            toCreate.push_back(&entry);
    }
    if (!toCreate.empty()) CreateAndInitializeButtons(toCreate);
    CheckForEmptyButtonList();

    // The recommendation and the badge come last, when the bought flags are settled and the
    // buttons exist.
    if (boosterRecommendationManager) boosterRecommendationManager->RecommendBoosters();
    if (buttonColorManager) buttonColorManager->UpdateNotificationMultiplicator();
}

void MultiplicatorManager::CreateAndInitializeButtons(
    const std::vector<MultiplicatorButtonData*>& buttonsToCreate) {
    if (!buttonPrefab) {
        eng::Debug::LogError(
            "MultiplicatorManager: buttonPrefab is not assigned; the shop shows no boosters.");
        return;
    }
    for (MultiplicatorButtonData* entry : buttonsToCreate) {
        eng::GameObject& clone = eng::Instantiate(*buttonPrefab, buttonsParent.get(), false);
        // The template waits switched off; every button made from it is on show.
        clone.SetActive(true);
        // Stored before the component check, so the button can still be hidden if its template
        // lacks BoosterButtonUI.
        entry->buttonMain = &clone;
        entry->buttonUI = clone.GetComponent<BoosterButtonUI>();
        BoosterButtonUI* ui = entry->buttonUI.get();
        if (!ui) {
            eng::Debug::LogError(
                "MultiplicatorManager: the booster button template has no "
                "BoosterButtonUI; " +
                Describe(*entry) + " cannot be bought from the shop.");
            continue;
        }
        if (ui->descriptionTextLocalizer)
            ui->descriptionTextLocalizer->Bind(localizationTableName, entry->descriptionKey);
        if (ui->effectTextLocalizer)
            ui->effectTextLocalizer->Bind(localizationTableName, entry->effectKey);
        if (ui->buttonBuy) {
            // The listener keeps the position rather than a pointer, since a pointer into the
            // vector would dangle if the vector reallocated. Both the manager and the position are
            // checked again at the click.
            const size_t index = static_cast<size_t>(entry->id_Bosster);
            eng::Ref<MultiplicatorManager> self(this);
            // The click sound plays also when the purchase is refused.
            ui->buttonBuy->onClick.AddListener([self, index] {
                if (!self || index >= self->buttons.size()) return;
                self->ActivateBooster(self->buttons[index]);
                if (self->audioClickBut) self->audioClickBut->Play();
            });
        }
        UpdateCostText(*entry);
    }
}

void MultiplicatorManager::UpdateCostText(MultiplicatorButtonData& buttonData) {
    BoosterButtonUI* ui = buttonData.buttonUI.get();
    // Entries bought before the scene started have no button, so there is nothing to update.
    if (!ui) return;
    if (ui->costText)
        ui->costText->text = CurrencyConverter::ConvertCurrency(buttonData.cost.Value());
    // Without a sprite of its own the entry keeps the template's picture.
    if (buttonData.boosterSprite && ui->boosterImage)
        ui->boosterImage->sprite = buttonData.boosterSprite;
}

// One unbought entry is enough to keep the list on show. An empty list also counts as fully bought
// and brings up the panel.
void MultiplicatorManager::CheckForEmptyButtonList() {
    for (const MultiplicatorButtonData& entry : buttons)
        if (!entry.multiplicatorUsed) return;
    if (scrollList) scrollList->SetActive(false);
    if (allBoostersPurchasedPanel) allBoostersPurchasedPanel->SetActive(true);
}

bool MultiplicatorManager::AnyAffordable(const CurrencyManager& wallet) const {
    for (const MultiplicatorButtonData& entry : buttons)
        if (!entry.multiplicatorUsed && wallet.HasEnoughCoins(entry.cost.Value())) return true;
    return false;
}

// Both refusals and the missing wallet return before anything changes, so a purchase is either
// turned away whole or runs through all the steps below.
void MultiplicatorManager::ActivateBooster(MultiplicatorButtonData& buttonData) {
    if (buttonData.multiplicatorUsed) {
        eng::Debug::Log("MultiplicatorManager: " + Describe(buttonData) +
                        " is already bought; nothing is charged.");
        return;
    }
    if (!currencyManager) {
        eng::Debug::LogError(
            "MultiplicatorManager: currencyManager is not assigned; no booster can be bought.");
        return;
    }
    const Money cost = buttonData.cost.Value();
    if (!currencyManager->HasEnoughCoins(cost)) {
        eng::Debug::Log("Недостаточно монет для активации бустера");
        return;
    }
    ApplyEffect(buttonData);
    // Must be set before DisableAndRemoveButton, whose check for an emptied shop reads this flag;
    // otherwise the last purchase would not bring up the panel.
    buttonData.multiplicatorUsed = true;
    SaveUsedMultiplicator(buttonData);
    DisableAndRemoveButton(buttonData);
    currencyManager->SubtractCoins(cost);
}

void MultiplicatorManager::ApplyEffect(const MultiplicatorButtonData& entry) {
    // A broken value skips only the effect: the purchase still completes, because finishing
    // the level needs every booster bought.
    if (!EffectValuesUsable(entry)) return;
    // Only three kinds use the entry's own number: NewTable, IncreaseSpecificReward and
    // IncreaseChefSpeed. IncreaseAllReward takes the manager's common factor, DecreaseCookingTime
    // the next divisor in the manager's list, and NewChef needs none.
    switch (entry.boosterType) {
        case BoosterType::NewTable:
            if (queueController)
                queueController->OpenNewTables(entry.universalValueForQuantity);
            else
                eng::Debug::LogError("MultiplicatorManager: queueController is not assigned; " +
                                     Describe(entry) + " opens no table.");
            break;
        case BoosterType::NewChef:
            ActivateNewShefBooster();
            break;
        case BoosterType::IncreaseAllReward:
            IncreaseAllDishRewards();
            break;
        case BoosterType::IncreaseSpecificReward:
            IncreaseSpecificDishReward(entry.specificDishName, entry.universalValueForQuantity);
            break;
        case BoosterType::DecreaseCookingTime:
            DecreaseSpecificDishCookingTime(entry.specificDishName);
            break;
        case BoosterType::IncreaseChefSpeed:
            IncreaseChefSpeed(entry.universalValueForQuantity);
            break;
    }
}

// Checks the number the entry's kind will use and logs why it is refused. It is more than a query:
// a bad cooking-time divisor moves the index on, so call it once per purchase.
bool MultiplicatorManager::EffectValuesUsable(const MultiplicatorButtonData& entry) {
    const float value = entry.universalValueForQuantity;
    std::string problem;
    switch (entry.boosterType) {
        case BoosterType::IncreaseAllReward:
            if (increaseInPriceForAllDishes <= 0)
                problem = "increaseInPriceForAllDishes " +
                          std::to_string(increaseInPriceForAllDishes) + " would wipe out rewards";
            break;
        // A value of 2.9 acts as 2, while 0.5 would become 0 and wipe out the reward, hence the
        // lower bound of 1. The upper bound keeps the later cast to int32_t in range: as a float
        // the limit rounds up to 2147483648, and >= excludes that too.
        case BoosterType::IncreaseSpecificReward:
            // The factor is the value's whole part.
            if (!std::isfinite(value) || value < 1.0f ||
                value >= static_cast<float>(std::numeric_limits<int32_t>::max()))
                problem = "reward factor " + std::to_string(value) + " is not a usable factor";
            break;
        case BoosterType::DecreaseCookingTime: {
            const size_t i = static_cast<size_t>(decreaseTimeMultiplierIndex);
            // An index outside the list is not reported here; DecreaseSpecificDishCookingTime logs
            // it and leaves the dish alone.
            if (decreaseTimeMultiplierIndex >= 0 && i < decreaseTimeMultipliers.size()) {
                const float d = decreaseTimeMultipliers[i];
                // With divisors 2, 0 and 1.5, the second purchase logs the 0 and skips its effect,
                // and the third still gets 1.5.
                if (!std::isfinite(d) || d <= 0.0f) {
                    problem = "cooking-time divisor " + std::to_string(d) + " at position " +
                              std::to_string(i) + " is not usable";
                    // The divisors pair with the cooking-time boosters in turn; the next one
                    // keeps its own.
                    ++decreaseTimeMultiplierIndex;
                }
            }
            break;
        }
        case BoosterType::IncreaseChefSpeed:
            if (!std::isfinite(value) || value <= 0.0f)
                problem = "chef speed factor " + std::to_string(value) + " would stop the chefs";
            break;
        default:
            break;
    }
    // An empty text means that no check objected.
    if (problem.empty()) return true;
    eng::Debug::LogError("MultiplicatorManager: " + Describe(entry) + ": " + problem +
                         "; the effect is skipped.");
    return false;
}

// Loads the stored data, appends the id and writes everything back, so the other saved fields pass
// through unchanged. Saved ids 0 and 2 become 0, 2, 3 after buying entry 3.
void MultiplicatorManager::SaveUsedMultiplicator(const MultiplicatorButtonData& buttonData) {
    GameData data = SaveSystem::LoadGameData();
    data.multiplicatorSaveData.usedBoosterIDs.push_back(buttonData.id_Bosster);
    SaveSystem::SaveGameData(data);
}

// The button is only hidden and the entry stays in the list; erasing it would shift the later
// positions, which serve as ids in the save and in the click listeners.
void MultiplicatorManager::DisableAndRemoveButton(MultiplicatorButtonData& buttonData) {
    if (buttonData.buttonMain) buttonData.buttonMain->SetActive(false);
    CheckForEmptyButtonList();
}

// Serves both the NewChef booster and the scene handler registered under this name, so it takes no
// entry and itself neither charges nor records a purchase.
void MultiplicatorManager::ActivateNewShefBooster() {
    if (!chefManager) {
        eng::Debug::LogError(kNoChefManager);
        return;
    }
    chefManager->ActivateFirstInactiveGiftBox();
}

void MultiplicatorManager::IncreaseAllDishRewards() {
    if (!menuManager) {
        eng::Debug::LogError(kNoMenu);
        return;
    }
    // Each dish is handled on its own: one whose multiplier would overflow keeps its values while
    // the others still grow. The save follows once, after the loop.
    for (Dish& dish : menuManager->Dishes()) {
        MultiplyDishReward(dish, increaseInPriceForAllDishes);
        RefreshDish(dish.nameDish);
    }
    menuManager->SaveDishStations();
}

void MultiplicatorManager::IncreaseSpecificDishReward(const std::string& dishName,
                                                      float boosterId) {
    if (!menuManager) {
        eng::Debug::LogError(kNoMenu);
        return;
    }
    Dish* dish = menuManager->FindDish(dishName);
    if (!dish) {
        eng::Debug::LogError(NotFound(dishName));
        return;
    }
    // The cast drops the fraction and needs a value within int32_t. EffectValuesUsable ensures
    // this for purchases; a direct caller has to ensure it.
    MultiplyDishReward(*dish, static_cast<int32_t>(boosterId));
    RefreshDish(dishName);
    menuManager->SaveDishStations();
}

// Raises the saved multiplier and the current reward by the same factor so that they stay in step:
// multiplier 2 and reward 30 with factor 3 become 6 and 90.
void MultiplicatorManager::MultiplyDishReward(Dish& dish, int32_t factor) {
    // The product is formed in 64 bits, where two 32-bit numbers always fit. 1500000000 times 2
    // gives 3000000000, above the limit of 2147483647, so the method returns before either field
    // changes.
    const int64_t boost = static_cast<int64_t>(dish.currentBoosReward) * factor;
    if (boost > std::numeric_limits<int32_t>::max()) {
        eng::Debug::LogError("MultiplicatorManager: the reward multiplier of \"" + dish.nameDish +
                             "\" would pass the largest one a save can hold; it stays at " +
                             std::to_string(dish.currentBoosReward) + ".");
        return;
    }
    dish.currentBoosReward = static_cast<int32_t>(boost);
    dish.currentReward.SetValue(Money(dish.currentReward.Value() * factor));
}

void MultiplicatorManager::DecreaseSpecificDishCookingTime(const std::string& dishName) {
    Dish* dish = menuManager ? menuManager->FindDish(dishName) : nullptr;
    const size_t index = static_cast<size_t>(decreaseTimeMultiplierIndex);
    // A missing menu, an unknown dish and a used-up list share one message. The index does not
    // move here, so an unused divisor remains for the next cooking-time booster.
    if (!dish || decreaseTimeMultiplierIndex < 0 || index >= decreaseTimeMultipliers.size()) {
        eng::Debug::LogError("Блюдо с именем " + dishName +
                             " не найдено или достигнут конец списка множителей.");
        return;
    }
    // The saved divisor takes the one really used, and the live time is the one a restart
    // rebuilds from it, so the cooking time survives a restart unchanged.
    dish->currentBoosPreparationTime *= decreaseTimeMultipliers[index];
    // Has to follow the change of the divisor, since the live time is rebuilt from it.
    dish->RecalcPreparationTime();
    RefreshDish(dishName);
    ++decreaseTimeMultiplierIndex;
    menuManager->SaveDishStations();
}

void MultiplicatorManager::IncreaseChefSpeed(float multiplicator) {
    if (!chefManager) {
        eng::Debug::LogError(kNoChefManager);
        return;
    }
    for (eng::GameObject* slot : chefManager->ChefPrefabs())
        if (ChefAI* chef = slot ? slot->GetComponent<ChefAI>() : nullptr)
            chef->SetMoveSpeed(chef->MoveSpeed() * multiplicator);
    // Saved after the loop, when every chef found has its new speed.
    chefManager->SaveChefData();
}

void MultiplicatorManager::RefreshDish(const std::string& dishName) {
    if (upgradeStation) upgradeStation->UpdateUI(dishName);
}

// Builds the log label, such as "booster 2 (NewChef)". A kind outside the name table is printed by
// number, so a wrong value in the scene data can still be reported.
std::string MultiplicatorManager::Describe(const MultiplicatorButtonData& entry) {
    // The argument only selects the overload; its value is not used.
    const auto names = EnumNames(BoosterType{});
    const auto kind = static_cast<size_t>(entry.boosterType);
    return "booster " + std::to_string(entry.id_Bosster) + " (" +
           (kind < names.size() ? std::string(names[kind]) : "kind " + std::to_string(kind)) + ")";
}

}  // namespace game
