#pragma once
// The product the engine runs: its names (the data folder, the window title, the first scene,
// the user agent, the analytics identifier, the phone's host activity), set once at start-up.
#include "engine/platform/ProductIdentity.h"

namespace game {

eng::ProductIdentity Product();
// States the names to the engine (Application::SetIdentity).
void InstallProduct();

}  // namespace game
