#pragma once
// The engine's drawing, interface, input and picking parts: their component types for scene
// files, and the systems every engine runs (input first, then interface pointer events, then
// collider presses).

namespace eng {

class Engine;

void RegisterUiComponents();
void InstallUiSystems(Engine& engine);

}  // namespace eng
