#pragma once
// The transform of interface objects: a box placed by anchors in its parent's box. Its size is
// the parent's size times (anchorMax - anchorMin) plus sizeDelta; its pivot point sits at
// anchoredPosition from the anchors' reference point. localPosition is kept at the pivot's place
// in the parent, so the plain Transform operations (position, TransformPoint, SetParent) work on
// interface objects too: when code moves the transform, the anchored position follows it, and
// otherwise the layout pass keeps the box at its anchored position when the parent's box, the
// anchors or the pivot change.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;
class Canvas;

class RectTransform final : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The box in its own space, relative to the pivot (x, y is the lower-left corner).
    Rect rect() const;
    RectTransform* parentRect() const;
    // The point of the parent's box that anchoredPosition is measured from, in the parent's space.
    Vec2 AnchorReference() const;
    // World corners, lower-left and upper-right, as of the latest layout.
    void GetWorldCorners(Vec3& lowerLeft, Vec3& upperRight) const;

    // Brings localPosition and the anchored position together (a screen canvas is placed on the
    // screen instead).
    void Realign();
    // Realigns this box and its ancestors, top first, so its world position is current.
    void RealignChain() const;
    // The layout pass: every box realigned, layout groups arranged.
    static void LayoutAll(Engine& engine);

    void Fields(FieldVisitor& v) override;

  private:
    Canvas* ScreenRootCanvas() const;
    // Whether code moved the transform (or gave it a new parent) since the layout last placed it;
    // then localPosition is what counts. A value that equals where the anchors put the box counts
    // as no move, so a copy that receives its original's local position keeps its anchored
    // position. A box that gets its first parent (a new object, a copy of a template) keeps its
    // anchored position unless code moved it first; one moved from parent to parent keeps its
    // local position, as plain transforms do.
    bool MovedByCode() const;

    Vec2 anchored_{};
    Vec2 placedAt_{};  // localPosition x, y as last written by the layout
    const Transform* placedParent_ = nullptr;
};

}  // namespace eng
