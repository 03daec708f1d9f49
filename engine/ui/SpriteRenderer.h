#pragma once
// A sprite in the world, centred on its object, sized by the sprite and the object's scale.
#include "engine/core/IColorTarget.h"
#include "engine/ui/Renderer.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public Renderer, public IColorTarget {
  public:
    const Sprite* sprite = nullptr;
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    void AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
