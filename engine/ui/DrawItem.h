#pragma once
// One thing to draw in a frame, already placed on the screen: a picture (a sprite, or a plain
// rectangle in its colour) or a text. The front ends draw these in list order.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingKey.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class GameObject;
struct Sprite;

struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    const GameObject* object = nullptr;  // the object that draws it
    Rect rect;                           // screen pixels, origin bottom-left
    Color color;                         // alpha already includes canvas-group fades
    bool screenSpace = false;            // drawn over the world by a screen canvas
    SortingKey key;                      // the renderer's (or, for interface items, the canvas's)
    bool clipped = false;                // drawn only within `clip` (a scroll view's mask)
    Rect clip;

    // Pictures.
    const Sprite* sprite = nullptr;  // none: a plain rectangle in `color`
    bool flipX = false;
    bool flipY = false;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1, only for filled images

    // Texts.
    std::string text;
    float fontSize = 0;  // pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
};

}  // namespace eng
