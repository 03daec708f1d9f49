/*
 * Measures a label and emits its draw item, shrinking the font when best fit is on. FitSize
 * searches for the size and FitsIn tests each candidate by breaking the text into lines at that
 * size. drawnFontSize runs the search in canvas units, AppendDraw in screen pixels.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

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
    // A width of 0 tells Lines not to wrap.
    float width = 0;
    if (wrapping)
        if (RectTransform* rt = rectTransform()) width = rt->rect().width;
    return static_cast<float>(m.Lines(text, fontSize, width).size()) * m.LineHeight(fontSize);
}

float Text::drawnFontSize() const {
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    const Rect box = rt->rect();
    return FitSize(fontSize, minFontSize, box.width, box.height);
}

bool Text::FitsIn(float size, float width, float height) const {
    const TextMeasure& m = TextMeasure::Current();
    // A hundredth of a unit of slack, for boxes computed to the exact width of their text.
    constexpr float kSlack = 0.01f;
    // Lines are broken again for each size, since a smaller font can fit more words on a line.
    const std::vector<std::string> lines = m.Lines(text, size, wrapping ? width : 0.0f);
    if (static_cast<float>(lines.size()) * m.LineHeight(size) > height + kSlack) return false;
    for (const std::string& line : lines)
        if (m.LineWidth(line, size) > width + kSlack) return false;
    return true;
}

float Text::FitSize(float size, float minSize, float width, float height) const {
    if (!bestFit || text.empty() || FitsIn(size, width, height)) return size;
    // Whole sizes, so a label that shrinks draws from one cached size, not a new one per frame.
    float lo = std::max(1.0f, std::ceil(minSize)), hi = std::floor(size);
    // No whole size lies between the limits. The result never exceeds the requested size: 8 with a
    // minimum of 10 stays 8.
    if (hi <= lo) return std::min(size, lo);
    // When even the least size is too big, the text is drawn at that size and overflows.
    if (!FitsIn(lo, width, height)) return lo;
    while (hi - lo > 0.5f) {  // lo fits, hi does not
        // Rounds up so the search ends: with lo 10 and hi 11, mid is 11, and either outcome closes
        // the gap. Rounding down would test 10 forever.
        const float mid = std::floor((lo + hi + 1) / 2);
        if (FitsIn(mid, width, height))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void Text::AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.object = &gameObject();
    item.rect = placed.screen;
    item.color = DrawColor(placed.alpha);
    item.text = text;
    // Both sizes are scaled to pixels to match the screen box: 36 at 1.5 pixels per unit starts
    // the search at 54.
    item.fontSize = FitSize(fontSize * placed.pixelsPerUnit, minFontSize * placed.pixelsPerUnit,
                            placed.screen.width, placed.screen.height);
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
    v.Field("bestFit", bestFit);
    v.Field("minFontSize", minFontSize);
    v.Field("verbatim", verbatim);
}

}  // namespace eng
