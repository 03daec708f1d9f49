#pragma once
// The engine's standard parts, gathered in one place so that the core knows none of them: every
// engine component type a scene file may name, and the systems every front end installs (input
// first, then interface pointer events, then collider presses, then tweens and audio, then the
// local ad service).

namespace eng {

class Engine;

// Idempotent: each front end and test fixture may call it.
void RegisterEngineComponents();
void InstallDefaultSystems(Engine& engine);

}  // namespace eng
