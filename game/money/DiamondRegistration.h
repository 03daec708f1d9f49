#pragma once
// Makes the diamond wallet and its debug button known to scene files.

namespace game {

void RegisterDiamondComponents();

}  // namespace game
