#pragma once
// Anything drawn in the world (sprites, world texts, characters). It sits on a sorting layer (a
// name from the scene's ordered list) at an order in that layer; draws go by layer, then order,
// then hierarchy, and collider picking uses the same key.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/SortingKey.h"

namespace eng {

struct CameraView;
struct DrawItem;
class HierarchyOrder;

class Renderer : public Behaviour {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Index of the sorting layer in the active scene's list (unknown names are layer 0).
    int sortingLayer() const;
    SortingKey SortKey(const HierarchyOrder& order) const;
    // World-space box of what it draws.
    virtual Rect bounds() const;
    // Adds what it draws this frame, placed on the screen through `view`.
    virtual void AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const;

    // The renderer of `go`, else of its nearest ancestor that has one; null when none has.
    static const Renderer* NearestTo(const GameObject& go);

    void Fields(FieldVisitor& v) override;

  protected:
    // Screen rectangle of a world box.
    static Rect ToScreen(Rect world, const CameraView& view);
};

}  // namespace eng
