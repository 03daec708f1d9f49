/*
 * Places tip coins on tables, lets them grow and takes them away again. TryDropCoins either raises
 * the coin already lying there or rolls for a new one from the pool, and a tap on the coin comes
 * back through ClearCoinFromTable. The map of coins and the table's occupied flag change together
 * along this path.
 */
#include "game/income/CoinsDropManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/Table.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsPooler.h"
#include "game/income/SplashCoinPool.h"
#include "game/money/CurrencyConverter.h"

namespace game {

void CoinsDropManager::Fields(eng::FieldVisitor& v) {
    v.Field("isActiveCoinDrop", isActiveCoinDrop);
    v.Field("dropChancePercent", dropChancePercent);
    v.Field("minRewardPercent", minRewardPercent);
    v.Field("maxRewardPercent", maxRewardPercent);
    v.Field("coinsPooler", coinsPooler);
    v.Field("coinPooler", coinPooler);
}

void CoinsDropManager::TryDropCoins(Table* table, const Money& dishCost) {
    if (!isActiveCoinDrop || !table || !coinsPooler || !coinsPooler->IsCoinsTip()) return;
    // A table with a coin skips the chance roll: its coin grows with each call.
    if (table->IsCoinPositionOccupied) {
        UpdateCoinValueForTable(table, dishCost);
        return;
    }
    // Only a coin that really lies there takes the place, so a failed drop leaves it free.
    if (IsDropSuccessful() && DropCoin(table, dishCost)) table->IsCoinPositionOccupied = true;
}

// The roll gives 0 to 99, so a chance of 10 succeeds on 0 to 9, a chance of 0 never does and 100
// always does.
bool CoinsDropManager::IsDropSuccessful() { return eng::Random::Range(0, 100) < dropChancePercent; }

bool CoinsDropManager::DropCoin(Table* table, const Money& dishCost) {
    if (!table->CoinPosition) {
        eng::Debug::LogError("CoinsDropManager: the table has no coin place.");
        return false;
    }
    eng::GameObject* coin = coinsPooler->GetCoinsPooledObject();
    if (!coin) return false;
    coin->transform().SetPosition(table->CoinPosition->position());
    // Activation comes before the values and the animation, because enabling the coin resets its
    // collected flag and finds the managers a tap needs.
    coin->SetActive(true);
    UpdateCoinComponents(coin, CalculateCoinValue(dishCost), table);
    activeCoinsByTable[table] = coin;
    if (auto* handler = coin->GetComponent<CoinTapHandler>()) handler->StartAnimDropCoin();
    // Raised last, so listeners find the coin filled in and already entered in the map.
    OnCoinDropped(table, coin);
    return true;
}

void CoinsDropManager::UpdateCoinValueForTable(Table* table, const Money& additionalValue) {
    auto it = activeCoinsByTable.find(table);
    if (it == activeCoinsByTable.end() || !it->second) return;
    auto* handler = it->second->GetComponent<CoinTapHandler>();
    if (!handler) return;
    // Growth adds a newly rolled share to the old value: a coin of 50 and a price of 200 at 25
    // percent give 100.
    const Money grown = handler->GetCoinValue() + CalculateCoinValue(additionalValue);
    UpdateCoinComponents(it->second.get(), grown, table);
}

Money CoinsDropManager::CalculateCoinValue(const Money& dishCost) {
    // The upper bound of the roll is exclusive, so the + 1 lets the maximum itself come up.
    const int32_t percent = eng::Random::Range(minRewardPercent, maxRewardPercent + 1);
    // Multiplying first keeps the precision: 150 at 25 percent is 3750 / 100 = 37, while dividing
    // first would give 25.
    return Money(dishCost * percent / 100);
}

void CoinsDropManager::UpdateCoinComponents(eng::GameObject* coin, const Money& coinValue,
                                            Table* table) {
    if (auto* handler = coin->GetComponent<CoinTapHandler>()) {
        handler->SetCoinValue(coinValue);
        handler->SetTable(table);
    }
    // The amount label is expected on the coin's first child; a coin without it still holds and
    // pays its value.
    if (coin->transform().childCount() > 0) {
        if (auto* label =
                coin->transform().GetChild(0).gameObject().GetComponent<eng::TextRenderer>())
            label->text = CurrencyConverter::ConvertCurrency(coinValue);
    }
}

void CoinsDropManager::ClearCoinFromTable(Table* table) {
    auto it = activeCoinsByTable.find(table);
    // A table without an entry ends here, so a repeated call raises no second event.
    if (it == activeCoinsByTable.end()) return;
    activeCoinsByTable.erase(it);
    table->IsCoinPositionOccupied = false;
    OnCoinCleared(table);
}

void CoinsDropManager::StartAnimSplashReward(eng::Vec3 startPosition, const Money& valueReward) {
    if (!coinPooler) return;
    coinPooler->GetSplashPooledObject(startPosition, valueReward);
    coinPooler->GetCoinBoomhPooledObject(startPosition);
}

void CoinsDropManager::OnlyAnimSplashReward(eng::Vec3 startPosition, const Money& valueReward) {
    if (coinPooler) coinPooler->GetSplashPooledObject(startPosition, valueReward);
}

}  // namespace game
