/*
 * Turns a sprite and its object's transform into a world box, and that box into a draw item for
 * the camera's view.
 */
#include "engine/ui/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/DrawItem.h"

namespace eng {

Rect SpriteRenderer::bounds() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // Without a sprite the box has no size but keeps its position.
    Vec2 size = sprite ? sprite->size : Vec2{};
    float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    // A width of 2 at scale -3 gives 6, reaching 3 to each side of the object.
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const {
    if (!sprite) return;
    Vec3 s = transform().lossyScale();
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.object = &gameObject();
    item.rect = ToScreen(bounds(), view);
    item.color = color;
    item.sprite = sprite;
    // A negative scale mirrors, like the flip flags.
    item.flipX = flipX != (s.x < 0);
    // A flip flag and a negative scale cancel each other out.
    item.flipY = flipY != (s.y < 0);
    out.push_back(std::move(item));
}

void SpriteRenderer::Fields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    Renderer::Fields(v);
}

}  // namespace eng
