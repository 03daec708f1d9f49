#pragma once
// The service components (feedback sequences, localized texts, audio) and their systems.

namespace eng {

class Engine;

// Registers the component types for scene files; calling it again does nothing.
void RegisterServiceComponents();
// Adds the feedback and audio systems to `engine` unless it has them already.
void InstallServiceSystems(Engine& engine);

}  // namespace eng
