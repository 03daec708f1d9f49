#pragma once
// Makes the wallet's components and button handlers known to scene files.

namespace game {

void RegisterMoneyComponents();

}  // namespace game
