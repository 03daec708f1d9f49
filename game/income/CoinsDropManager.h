#pragma once
// Tip coins on tables: after a client's last portion a coin may drop on the table's coin place,
// worth a share of the portion's price; while it lies there, each further finished order at that
// table makes it grow. Also shows the reward splash of every payment.
#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/money/Money.h"

namespace game {

class CoinsPooler;
class SplashCoinPool;
class Table;

class CoinsDropManager : public eng::Behaviour {
  public:
    // Editor data.
    bool isActiveCoinDrop = false;
    int32_t dropChancePercent = 10;
    int32_t minRewardPercent = 20;
    int32_t maxRewardPercent = 30;  // included
    eng::Ref<CoinsPooler> coinsPooler;
    eng::Ref<SplashCoinPool> coinPooler;

    // The coin lying on each table, keyed by the table itself. A table has an entry exactly
    // while its coin place is marked occupied.
    std::map<Table*, eng::Ref<eng::GameObject>> activeCoinsByTable;

    eng::Event<Table*, eng::GameObject*> OnCoinDropped;
    eng::Event<Table*> OnCoinCleared;

    void Fields(eng::FieldVisitor& v) override;

    // The tip offered after a client's last portion, on the undoubled price of that portion.
    void TryDropCoins(Table* table, const Money& dishCost);
    bool IsDropSuccessful();
    // True when a coin was placed on the table.
    bool DropCoin(Table* table, const Money& dishCost);
    void UpdateCoinValueForTable(Table* table, const Money& additionalValue);
    // A fresh whole percent between the two bounds, of the price, truncated.
    Money CalculateCoinValue(const Money& dishCost);
    void UpdateCoinComponents(eng::GameObject* coin, const Money& coinValue, Table* table);
    // The tapped coin leaves its table.
    void ClearCoinFromTable(Table* table);

    // The amount label and the coin burst.
    void StartAnimSplashReward(eng::Vec3 startPosition, const Money& valueReward);
    // The amount label alone.
    void OnlyAnimSplashReward(eng::Vec3 startPosition, const Money& valueReward);
    void SetDropChance(int32_t chancePercent) { dropChancePercent = chancePercent; }
};

}  // namespace game
