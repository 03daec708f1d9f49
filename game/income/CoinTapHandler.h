#pragma once
// One tip coin: the value it holds, the table it lies on, and the tap that collects it. A
// collected coin pays once; it takes no further tap until the pool hands it out again.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/money/Money.h"

namespace eng {
class FeedbackSequence;
}

namespace game {

class CurrencyManager;
class CoinsDropManager;
class SortingOrderFix;
class Table;

class CoinTapHandler : public eng::Behaviour {
  public:
    eng::Ref<CurrencyManager> currencyManager;
    Table* table = nullptr;
    eng::Ref<CoinsDropManager> coinsDropManager;
    Money coinValue = 0;
    // Editor data: the drop animation (its closing half takes the coin away) and the coin's
    // depth-by-height rule.
    eng::Ref<eng::FeedbackSequence> playerAnimDropCoin;
    eng::Ref<SortingOrderFix> sortingOrderFix;

    void Fields(eng::FieldVisitor& v) override;
    void OnEnable() override;
    // Tips are taken even while the pointer is over the interface.
    void OnMouseDown() override;

    void SetTable(Table* assignedTable);
    void SetCoinValue(const Money& value) { coinValue = value; }
    const Money& GetCoinValue() const { return coinValue; }
    void StartAnimDropCoin();
    bool IsCollected() const { return collected_; }

  private:
    bool searched_ = false;
    bool collected_ = false;
};

}  // namespace game
