#include "engine/ui/Text.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiCollector.h"

namespace eng {

Text::Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

float Text::preferredWidth() const { return TextMeasure::Current().Width(text, fontSize); }

float Text::preferredHeight() const {
    const TextMeasure& m = TextMeasure::Current();
    float width = 0;
    if (wrapping)
        if (RectTransform* rt = rectTransform()) width = rt->rect().width;
    return static_cast<float>(m.Lines(text, fontSize, width).size()) * m.LineHeight(fontSize);
}

void Text::AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.object = &gameObject();
    item.rect = placed.screen;
    item.color = DrawColor(placed.alpha);
    item.text = text;
    item.fontSize = fontSize * placed.pixelsPerUnit;
    item.alignment = alignment;
    item.wrap = wrapping;
    out.push_back(std::move(item));
}

void Text::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    Graphic::Fields(v);
    v.Field("alignment", alignment);
    v.Field("wrapping", wrapping);
}

}  // namespace eng
