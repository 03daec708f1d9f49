#pragma once
// A scroll view: moves its content box inside the viewport (its own box when no viewport is set).
// Normalized positions run from 0 to 1: vertically 1 shows the top of the content and 0 the
// bottom; horizontally 0 shows the left edge. Dragging with the pointer scrolls it too.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    // Scrolls by a pointer drag of `screenDelta` pixels, staying within the content.
    void Drag(Vec2 screenDelta);

    void Fields(FieldVisitor& v) override;

  private:
    struct Span {
        float contentMin, contentSize, viewMin, viewSize;
    };
    // Content and view extents along one axis, in the viewport's own units.
    bool Measure(bool vertical, Span& out) const;
    float Normalized(bool vertical) const;
    void SetNormalized(bool vertical, float v);
    RectTransform* View() const;
};

}  // namespace eng
