#pragma once

namespace game {

// Registers the start-up and save components and their button handlers by name, for the scene
// files.
void RegisterCoreComponents();

// Puts the start-up and save statics back as a new process has them (paths, key, write mode,
// the pending level, the time service host), for tests.
void ResetCoreStatics();

}  // namespace game
