#pragma once
// The depth-by-height rule: a sprite that stands lower on the screen draws in front of one that
// stands higher. Applied once per SetSorting call; walkers apply the same rule on a timer.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SortingOrderFix : public eng::Behaviour {
  public:
    // Editor data; the renderer may sit on another object.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int32_t sortingOrderBase = 0;
    int32_t offset = 0;  // separates objects at the same height

    void Fields(eng::FieldVisitor& v) override;

    // Uses the height of this component's object, also while the component is switched off.
    void SetSorting();

    // base - round(y) - offset, the height rounded half to even, in wrapping 32-bit arithmetic.
    static int32_t OrderFor(float y, int32_t base, int32_t offset);
};

}  // namespace game
