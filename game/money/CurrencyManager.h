#pragma once
// The coin wallet of a level scene: the only place the coin balance changes. It starts from the
// save (or the scene's starting value), saves every change at once, shows the balance on the coin
// label in the short money format, and after each change refreshes the affordability indicators,
// the level progress and the booster recommendation before it tells its listeners.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/money/Money.h"

namespace eng {
class Text;
}

namespace game {

class IAffordabilityIndicators;
class IBoosterRecommendation;
class ILevelProgress;

class CurrencyManager : public eng::Behaviour {
  public:
    // Raised last in every add and subtract, once the balance is saved and shown.
    static inline eng::Event<> OnCoinsChanged;

    // Editor data. `coins` is the starting balance when the save holds none; afterwards it
    // mirrors the balance as decimal text.
    std::string coins = "0";
    eng::Ref<eng::Text> coinsText;
    // Required in a level scene; while one is missing the refresh skips it.
    eng::Ref<IAffordabilityIndicators> upgradeButtonColorManager;
    eng::Ref<IBoosterRecommendation> boosterRecommendationManager;  // may stay unset
    eng::Ref<ILevelProgress> levelProgressManager;

    Money actualCoins = 0;

    // Start order of the level: after the menu, and before the booster shop, whose start
    // recommends boosters and sets the booster badge from the loaded balance.
    static constexpr int kStartOrder = -50;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    int ExecutionOrder() const override { return kStartOrder; }

    // Any amount is added as it is: a negative one lowers the balance with no floor.
    void AddCoins(const Money& amount);
    // Never leaves the balance below 0. Callers test HasEnoughCoins first.
    void SubtractCoins(const Money& amount);
    bool HasEnoughCoins(const Money& amount) const { return actualCoins >= amount; }
    const Money& GetCurrentCoins() const { return actualCoins; }

    void UpdateCoinsUI();
    void SaveCoinsGame();
    void LoadCoinsGame();
    // The debug button: 1000 coins.
    void AddCoinsDEbug();

  private:
    void AfterChange();
    eng::Routine FirstRefresh();
    template <class F>
    void Refresh(const char* what, F&& call);
};

}  // namespace game
