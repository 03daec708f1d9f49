#pragma once
// The character services' component types (walkable grid, path agent, skeletal animation).

namespace eng {

// Registers them for scene files; calling it again does nothing.
void RegisterCharacterComponents();

}  // namespace eng
