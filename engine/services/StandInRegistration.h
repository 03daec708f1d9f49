#pragma once
// The stand-ins for outside services that scenes configure (analytics identifiers) and the small
// animator, known to scene files by name.

namespace eng {

// Calling it again does nothing.
void RegisterStandInComponents();

}  // namespace eng
