#pragma once

namespace game {

// Registers the level components and their button handlers by name, for the scene files.
void RegisterLevelComponents();

}  // namespace game
