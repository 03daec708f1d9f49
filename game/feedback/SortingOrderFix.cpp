/*
 * Computes a sprite's draw order from its object's height, in a static function that needs no
 * component.
 */
#include "game/feedback/SortingOrderFix.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeMath.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

void SortingOrderFix::Fields(eng::FieldVisitor& v) {
    v.Field("renderer", spriteRenderer);
    v.Field("sortingOrderBase", sortingOrderBase);
    v.Field("offset", offset);
}

void SortingOrderFix::SetSorting() {
    spriteRenderer->sortingOrder = OrderFor(transform().position().y, sortingOrderBase, offset);
}

// Base 5000, height 12.4 and offset 3 give 5000 - 12 - 3 = 4985, and height -2.5 gives 4999.
// Heights that round to the same integer tie unless their offsets differ.
int32_t SortingOrderFix::OrderFor(float y, int32_t base, int32_t offset) {
    const int32_t rounded = eng::SafeRoundToInt(static_cast<double>(y));
    // Wraps like the 32-bit sum it is instead of overflowing.
    const uint32_t order = static_cast<uint32_t>(base) - static_cast<uint32_t>(rounded) -
                           static_cast<uint32_t>(offset);
    return static_cast<int32_t>(order);
}

}  // namespace game
