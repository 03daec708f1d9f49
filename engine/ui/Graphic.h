#pragma once
// Something an interface draws in its box (a picture or a text). A raycast target also catches
// presses: the pointer raycast lists it when the pointer is over its box.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/IColorTarget.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class RectTransform;
struct DrawItem;
struct UiElement;

class Graphic : public Behaviour, public IColorTarget {
  public:
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool raycastTarget = true;

    // Null when the object has a plain transform (it then draws nothing).
    RectTransform* rectTransform() const;
    // The root canvas above it, null when it is in no canvas.
    Canvas* canvas() const;

    // A fade on top of the colour, set by toggles for their check mark and by effects.
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float a) { rendererAlpha_ = a; }
    // The colour it is drawn with: the colour, its fades, and the dimming of a switched-off
    // control.
    Color DrawColor(float groupAlpha) const;

    // Adds what it draws this frame at its placement.
    virtual void AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const;

    void Fields(FieldVisitor& v) override;

  private:
    float rendererAlpha_ = 1;
};

}  // namespace eng
