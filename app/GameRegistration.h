#pragma once

namespace game {

// Registers every game component type and button handler by name, for the scene files.
void RegisterGameComponents();
// Every static of the game back to its start-up state: the singletons, the save system's paths
// and modes, the wallet events and the interface flags. A restart in the same process and every
// test end with it, next to the engine's own reset.
void ResetGameStatics();

}  // namespace game
