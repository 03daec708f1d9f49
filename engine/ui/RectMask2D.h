#pragma once
// Clips what lies inside its box to the box, for drawing and for presses alike: the viewport of a
// scroll list hides (and does not let the player press) entries scrolled out of view.
#include "engine/core/Behaviour.h"

namespace eng {

class RectMask2D : public Behaviour {};

}  // namespace eng
