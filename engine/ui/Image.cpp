/*
 * Turns the picture's settings and its placed box into one sprite draw item, and lists the same
 * settings for the field visitor.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/UiCollector.h"

namespace eng {

void Image::AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.object = &gameObject();
    item.rect = placed.screen;
    // Both sprite sides must be above zero because they are divisors below; otherwise the item
    // keeps the whole box.
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        // The largest box of the sprite's shape that fits, centred.
        float k = std::min(item.rect.width / sprite->size.x, item.rect.height / sprite->size.y);
        float w = sprite->size.x * k, h = sprite->size.y * k;
        // A 100 by 50 sprite in a 200 by 200 box has k = min(2, 4) = 2, so it becomes 200 by 100
        // with y moved by 50.
        item.rect = {item.rect.x + (item.rect.width - w) / 2,
                     item.rect.y + (item.rect.height - h) / 2, w, h};
    }
    item.color = DrawColor(placed.alpha);
    item.sprite = sprite;
    item.imageType = type;
    item.fillMethod = fillMethod;
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    // std::clamp does not turn NaN into a number, so NaN is drawn as 0; the field keeps what was
    // set.
    item.fillAmount = std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    out.push_back(std::move(item));
}

void Image::Fields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    Graphic::Fields(v);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
}

}  // namespace eng
