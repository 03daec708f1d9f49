#pragma once
// Makes the menu, kitchen and station components known to scene files by name.

namespace game {

void RegisterKitchenComponents();

}  // namespace game
