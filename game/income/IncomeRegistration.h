#pragma once
// Makes the tip-coin, splash, double-money booster, booster shop and offline-earnings components
// known to scene files, with the handlers their buttons call.

namespace game {

void RegisterIncomeComponents();

}  // namespace game
