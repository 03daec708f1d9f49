#pragma once
// Walks the active canvases and lists every graphic they draw, placed on the screen, back to
// front: world canvases (by layer, order, hierarchy), then camera-space canvases, then overlay
// canvases (by their sorting order, then hierarchy), each canvas's graphics in hierarchy order.
// Drawing and the pointer raycast both read this one list, so what is drawn on top is hit first.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/SortingKey.h"

namespace eng {

class Canvas;
class Engine;
class Graphic;
class RectTransform;

struct UiElement {
    Graphic* graphic = nullptr;
    Rect screen;      // pixels, origin bottom-left
    float alpha = 1;  // canvas-group fades
    bool blocksRaycasts = true;
    float pixelsPerUnit = 1;  // screen pixels per unit of the graphic's own space
    bool clipped = false;     // shown only within `clip` (a mask above it)
    Rect clip;
    // Whether a press at a screen point lands on it.
    bool Catches(Vec2 point) const;
};

struct UiBatch {
    Canvas* canvas = nullptr;
    SortingKey key;
    std::vector<UiElement> elements;
};

class UiCollector {
  public:
    // Runs the layout pass first.
    static std::vector<UiBatch> Collect(Engine& engine);
    // Screen rectangle of a box drawn by `canvas`.
    static Rect ScreenRect(const RectTransform& rt, const Canvas& canvas);
};

}  // namespace eng
