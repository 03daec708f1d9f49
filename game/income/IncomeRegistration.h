#pragma once
// Makes the tip-coin, splash and double-money booster components known to scene files, with the
// handlers their buttons call.

namespace game {

void RegisterIncomeComponents();

}  // namespace game
