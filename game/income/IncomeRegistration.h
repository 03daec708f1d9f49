#pragma once
// Makes the tip-coin, splash, double-money booster and booster shop components known to scene
// files, with the handlers their buttons call.

namespace game {

void RegisterIncomeComponents();

}  // namespace game
