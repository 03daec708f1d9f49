#pragma once

namespace game {

// Registers the start-up and save components and their button handlers by name, for the scene
// files.
void RegisterCoreComponents();

}  // namespace game
