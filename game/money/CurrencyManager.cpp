/*
 * Holds a level's coin balance as an exact integer and carries each change out to the label, the
 * save and the dependent views. Start takes the scene's text first, lets a saved balance replace
 * it, and leaves the first drawing to a short coroutine. AddCoins and SubtractCoins change the
 * number and then share AfterChange, which redraws, saves, refreshes the booster views and raises
 * the event. The views are reached through Refresh, which puts the engine's guard around the call
 * when an engine is running.
 */
#include "game/money/CurrencyManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/money/BigIntegerValue.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/IAffordabilityIndicators.h"
#include "game/money/IBoosterRecommendation.h"
#include "game/money/ILevelProgress.h"

namespace game {

void CurrencyManager::Fields(eng::FieldVisitor& v) {
    v.Field("coins", coins);
    v.Field("coinsText", coinsText);
    v.Field("upgradeButtonColorManager", upgradeButtonColorManager);
    v.Field("boosterRecommendationManager", boosterRecommendationManager);
    v.Field("levelProgressManager", levelProgressManager);
}

void CurrencyManager::Start() {
    // A text that does not parse is logged and counts as 0; a saved balance can still replace that
    // 0 below.
    if (auto start = BigIntegerValue::Parse(coins)) {
        actualCoins = *start;
    } else {
        eng::Debug::LogError("CurrencyManager: Invalid initial coins value in inspector.");
        actualCoins = 0;
    }
    // Must follow the parsing above: it overwrites the balance only when the save holds one, so
    // otherwise the scene's value stands.
    LoadCoinsGame();
    if (!upgradeButtonColorManager)
        eng::Debug::LogWarning(
            "CurrencyManager: upgradeButtonColorManager is not assigned; the affordability "
            "indicators will not follow the balance.");
    if (!levelProgressManager)
        eng::Debug::LogWarning(
            "CurrencyManager: levelProgressManager is not assigned; the level progress will not "
            "follow the balance.");
    StartCoroutine(FirstRefresh());
}

eng::Routine CurrencyManager::FirstRefresh() {
    co_await eng::WaitForSeconds{0.1f};
    UpdateCoinsUI();
}

void CurrencyManager::LoadCoinsGame() {
    const GameData* data = nullptr;
    if (GameDataManager* manager = GameDataManager::Instance.get()) data = &manager->GetGameData();
    // An empty text (a fresh save, or one waiting for the next level) is no saved balance; a
    // saved "0" is a balance of 0.
    if (data) {
        if (auto saved = BigIntegerValue::Parse(data->coins)) {
            actualCoins = *saved;
            // The text mirror is brought in line here because loading does not pass through
            // AfterChange.
            coins = BigIntegerValue::ToDecimal(actualCoins);
            return;
        }
    }
    eng::Debug::Log("Нет сохраненного значения монет или значение равно 0.");
}

void CurrencyManager::AddCoins(const Money& amount) {
    actualCoins += amount;
    AfterChange();
}

void CurrencyManager::SubtractCoins(const Money& amount) {
    actualCoins -= amount;
    // With a balance of 50, subtracting 80 gives -30, which is stored as 0.
    if (actualCoins < 0) actualCoins = 0;
    AfterChange();
}

void CurrencyManager::AddCoinsDEbug() { AddCoins(Money(1000)); }

void CurrencyManager::AfterChange() {
    // The mirror and the save are both made from actualCoins, so the number is the one source and
    // the text is only derived from it.
    coins = BigIntegerValue::ToDecimal(actualCoins);
    UpdateCoinsUI();
    SaveCoinsGame();
    if (upgradeButtonColorManager)
        Refresh("UpdateNotificationMultiplicator",
                [this] { upgradeButtonColorManager->UpdateNotificationMultiplicator(); });
    if (boosterRecommendationManager)
        Refresh("RecommendBoosters", [this] { boosterRecommendationManager->RecommendBoosters(); });
    if (OnCoinsChanged.HasListeners()) OnCoinsChanged.Raise();
}

void CurrencyManager::UpdateCoinsUI() {
    if (coinsText)
        coinsText->text = CurrencyConverter::ConvertCurrency(actualCoins);
    else
        eng::Debug::LogError(
            "CurrencyManager: the coin label's text component (coinsText) is not assigned.");
    if (upgradeButtonColorManager) {
        Refresh("UpdateButtonColors", [this] { upgradeButtonColorManager->UpdateButtonColors(); });
        Refresh("UpdateStationPurchaseNotificationsOrUpgrade", [this] {
            upgradeButtonColorManager->UpdateStationPurchaseNotificationsOrUpgrade();
        });
    }
    if (levelProgressManager)
        Refresh("UpdateLevelProgress", [this] { levelProgressManager->UpdateLevelProgress(); });
}

void CurrencyManager::SaveCoinsGame() {
    // The whole save is read back and only the coins are replaced; writing a new GameData instead
    // would lose the other saved fields.
    GameData data = SaveSystem::LoadGameData();
    data.coins = BigIntegerValue::ToDecimal(actualCoins);
    SaveSystem::SaveGameData(data);
}

// A fault in one of the refreshed views is logged and must not cost the player the save of a
// balance that has already changed, so each refresh runs on its own.
template <class F>
void CurrencyManager::Refresh(const char* what, F&& call) {
    // Without a current engine the call runs unguarded, so an exception it throws reaches the
    // caller.
    if (eng::Engine* e = eng::Engine::TryCurrent())
        e->Guard(this, what, std::forward<F>(call));
    else
        call();
}

}  // namespace game
