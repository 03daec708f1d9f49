#pragma once
// Makes the spending interface follow the coin balance: every booster, dish purchase and dish
// upgrade button gets the look of an affordable or unaffordable price and is usable or not, the
// purchase and upgrade badges show what can be afforded, and the booster badge shows whether any
// booster not yet bought can be. It keeps nothing between runs: each run reads the balance and
// the prices as they are now.
#include <cstdint>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/money/IAffordabilityIndicators.h"

namespace eng {
class Button;
struct Sprite;
}  // namespace eng

namespace game {

class CookingStationUIManager;
class CurrencyManager;
class MenuManager;
class MultiplicatorManager;
class StationPurchaseUIManager;
class BigIntegerValue;

class UpgradeButtonColorManager : public IAffordabilityIndicators {
  public:
    // Editor data.
    eng::Ref<MultiplicatorManager> multiplicatorManager;
    eng::Ref<StationPurchaseUIManager> stationPurchaseUIManager;
    eng::Ref<CookingStationUIManager> cookingStationUIManager;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<eng::GameObject> notificationMultiplication;
    const eng::Sprite* enoughMoneySprite = nullptr;
    const eng::Sprite* notEnoughMoneySprite = nullptr;

    void Fields(eng::FieldVisitor& v) override;

    void UpdateButtonColors() override;
    void UpdateStationPurchaseNotificationsOrUpgrade() override;
    void UpdateNotificationMultiplicator() override;

    // A booster (by its position in the shop's list) whose buy button stays unusable, whatever
    // the balance, until it is unlocked: a guided step that wants the player on one booster
    // locks the others. Each change applies at once.
    void SetBoosterLocked(int32_t boosterId, bool locked);
    bool IsBoosterLocked(int32_t boosterId) const { return lockedBoosters_.count(boosterId) > 0; }

  private:
    bool Affordable(const BigIntegerValue& cost) const;
    void UpdateBoosterButtons();
    void UpdatePurchaseButtons();
    void UpdateUpgradeButtons();
    void ShowAffordable(eng::Button& button, bool affordable) const;

    std::set<int32_t> lockedBoosters_;
};

}  // namespace game
