#pragma once
// The booster shop of a level: one button per booster not yet bought, made when the scene starts
// from the level's booster list and the save. A purchase applies the booster's effect, records
// it in the save, hides its button and charges the price last, so everything the effect changed
// is saved before the wallet's refresh shows the new balance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/income/MultiplicatorButtonData.h"

namespace eng {
class AudioSource;
}

namespace game {

class BoosterRecommendationManager;
class ChefManager;
class CurrencyManager;
class MenuManager;
class QueueController;
class UpgradeButtonColorManager;
class UpgradeStation;
struct Dish;

class MultiplicatorManager : public eng::Behaviour {
  public:
    // Start order of the level: the wallet has loaded its balance (it starts earlier), so the
    // recommendation and the booster badge made here see it; whatever reads the shop's buttons
    // starts later.
    static constexpr int kStartOrder = -40;

    // Editor data.
    eng::Ref<eng::GameObject> buttonPrefab;
    eng::Ref<eng::Transform> buttonsParent;
    std::string localizationTableName;
    // The list order is part of the save format: a bought booster is saved as its position
    // here, so entries are only ever added at the end.
    std::vector<MultiplicatorButtonData> buttons;
    eng::Ref<QueueController> queueController;
    eng::Ref<ChefManager> chefManager;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<UpgradeStation> upgradeStation;
    eng::Ref<UpgradeButtonColorManager> buttonColorManager;
    eng::Ref<BoosterRecommendationManager> boosterRecommendationManager;
    eng::Ref<eng::AudioSource> audioClickBut;
    eng::Ref<eng::GameObject> scrollList;
    eng::Ref<eng::GameObject> allBoostersPurchasedPanel;
    int32_t increaseInPriceForAllDishes = 0;
    // The cooking-time divisors, one per cooking-time booster, used in turn.
    std::vector<float> decreaseTimeMultipliers;

    // The next divisor; restarts at 0 with every scene and is not saved.
    int32_t decreaseTimeMultiplierIndex = 0;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    int ExecutionOrder() const override { return kStartOrder; }

    void LoadMultiplicators();
    // Buys the booster: refused without enough coins, and for one already bought (a late
    // second click, or a second button bound to it), which costs nothing and changes nothing.
    void ActivateBooster(MultiplicatorButtonData& buttonData);
    std::vector<MultiplicatorButtonData>& GetButtons() { return buttons; }
    // Some booster not yet bought is affordable from `wallet`, whatever its price.
    bool AnyAffordable(const CurrencyManager& wallet) const;
    const std::string& GetlocalizationTableName() const { return localizationTableName; }
    // Opens the next chef gift box.
    void ActivateNewShefBooster();

    void CreateAndInitializeButtons(const std::vector<MultiplicatorButtonData*>& buttonsToCreate);
    void UpdateCostText(MultiplicatorButtonData& buttonData);
    void CheckForEmptyButtonList();
    void SaveUsedMultiplicator(const MultiplicatorButtonData& buttonData);
    void DisableAndRemoveButton(MultiplicatorButtonData& buttonData);

    void IncreaseAllDishRewards();
    // `boosterId` carries the reward factor; its whole part multiplies the reward.
    void IncreaseSpecificDishReward(const std::string& dishName, float boosterId);
    void DecreaseSpecificDishCookingTime(const std::string& dishName);
    void IncreaseChefSpeed(float multiplicator);

  private:
    // Runs the entry's effect; a value that would break the game is logged and skipped.
    void ApplyEffect(const MultiplicatorButtonData& entry);
    bool EffectValuesUsable(const MultiplicatorButtonData& entry);
    void MultiplyDishReward(Dish& dish, int32_t factor);
    void RefreshDish(const std::string& dishName);
    static std::string Describe(const MultiplicatorButtonData& entry);
};

}  // namespace game
