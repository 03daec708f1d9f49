#pragma once

namespace game {

// Registers every game component type and button handler by name, for the scene files.
void RegisterGameComponents();

}  // namespace game
