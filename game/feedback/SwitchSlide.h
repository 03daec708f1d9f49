#pragma once
// How a settings switch shows its state: active or inactive sprites on its background and
// handle, and the handle at x 0 (on) or -82 (off), sliding there over the switch's duration.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

namespace game {

class SwitchSlide {
  public:
    static constexpr float kOnX = 0;
    static constexpr float kOffX = -82;

    struct Look {
        eng::Ref<eng::Image> background;
        eng::Ref<eng::Image> handle;
        const eng::Sprite* activeBackground = nullptr;
        const eng::Sprite* inactiveBackground = nullptr;
        const eng::Sprite* activeHandle = nullptr;
        const eng::Sprite* inactiveHandle = nullptr;
    };

    static void SetSprites(const Look& look, bool isOn);
    // Puts the handle at its end for `isOn` without a slide.
    static void Jump(const Look& look, bool isOn);
    // From wherever the handle stands to its end for `isOn`, always over the full duration; the
    // sprites show the new state from the first frame. A duration of 0 or less jumps at once
    // and leaves the sprites as they were.
    static eng::Routine Run(Look look, bool isOn, float duration);
};

}  // namespace game
