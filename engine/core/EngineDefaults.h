#pragma once
// The engine's standard parts: its component types and the systems every engine runs.

namespace eng {

class Engine;
void InstallDefaultSystems(Engine& engine);

}  // namespace eng
