#pragma once
// Makes the camera drag, the tap effect and the diamond fly known to scene files.

namespace game {

void RegisterViewComponents();

}  // namespace game
