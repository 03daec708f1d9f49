#pragma once
// A sprite in the world, centred on its object, sized by the sprite and the object's scale.
#include "engine/ui/Renderer.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public Renderer {
  public:
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    void AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
