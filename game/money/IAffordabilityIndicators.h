#pragma once
// What the coin wallet refreshes on every balance change to show which upgrades, station
// purchases and boosters the player can now afford. The affordability indicators implement it.
#include "engine/core/Behaviour.h"

namespace game {

class IAffordabilityIndicators : public eng::Behaviour {
  public:
    virtual void UpdateButtonColors() = 0;
    virtual void UpdateStationPurchaseNotificationsOrUpgrade() = 0;
    // The booster badge.
    virtual void UpdateNotificationMultiplicator() = 0;
};

}  // namespace game
