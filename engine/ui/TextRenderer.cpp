/*
 * Sizes a text through the shared measure, places its box around the object by the alignment, and
 * emits it as a draw item in screen units.
 */
#include "engine/ui/TextRenderer.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

float TextRenderer::preferredWidth() const {
    return TextMeasure::Current().Width(text, fontSize) * characterSize;
}

float TextRenderer::preferredHeight() const {
    const TextMeasure& m = TextMeasure::Current();
    // The 0 turns wrapping off, so the height follows from the newlines alone. Empty text still
    // counts as one line.
    return static_cast<float>(m.Lines(text, fontSize, 0).size()) * m.LineHeight(fontSize) *
           characterSize;
}

// A box 4 wide with MiddleCenter starts 2 left of the object; with UpperLeft the fractions are 0
// and 1, so the box extends right and down from it.
Rect TextRenderer::bounds() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    float w = preferredWidth() * std::abs(s.x), h = preferredHeight() * std::abs(s.y);
    // The object's point is the alignment's point of the text box.
    return {p.x - w * HorizontalFraction(alignment), p.y - h * VerticalFraction(alignment), w, h};
}

void TextRenderer::AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.object = &gameObject();
    item.rect = ToScreen(bounds(), view);
    item.color = color;
    item.text = text;
    // Uses the same vertical scale as the box: 36 units at 0.1, scale 2 and 10 pixels per unit
    // give 72.
    item.fontSize =
        fontSize * characterSize * std::abs(transform().lossyScale().y) * view.PixelsPerUnit();
    item.alignment = alignment;
    out.push_back(std::move(item));
}

void TextRenderer::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("characterSize", characterSize);
    v.Field("verbatim", verbatim);
    Renderer::Fields(v);
}

}  // namespace eng
