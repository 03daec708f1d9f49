/*
 * Keeps a number within two bounds and shows it through the anchors of the fill and handle boxes.
 * Changes of value go through Set and changes of bounds through Rebound; both clamp, redraw, and
 * then tell the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    // The bounds may be given in reverse order; std::clamp needs them sorted.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

float Slider::value() const { return Clamp(value_); }

void Slider::Set(float v, bool notify) {
    float before = value();
    value_ = Clamp(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Rebound(float before) {
    value_ = Clamp(before);
    UpdateVisuals();
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    // Read before the bound changes, because value() clamps to the current bounds and would hide
    // the move. With 8 in 0 to 10, a new maximum of 5 stores 5 and notifies.
    float before = value();
    min_ = v;
    Rebound(before);
}

void Slider::SetMaxValue(float v) {
    float before = value();
    max_ = v;
    Rebound(before);
}

void Slider::SetWholeNumbers(bool on) {
    float before = value();
    whole_ = on;
    Rebound(before);
}

float Slider::normalizedValue() const {
    if (min_ == max_) return 0;
    // Reversed bounds still work, as both differences are negative: 7 between 10 and 0 gives -3 /
    // -10 = 0.3.
    return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
    if (RectTransform* f = fillRect.get()) {
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        axis(f->anchorMin) = reverse ? 1 - t : 0;
        axis(f->anchorMax) = reverse ? 1 : t;
    }
    if (RectTransform* h = handleRect.get()) {
        axis(h->anchorMin) = reverse ? 1 - t : t;
        axis(h->anchorMax) = reverse ? 1 - t : t;
    }
}

// Fields exposes the stored value directly, without a redraw, so the boxes are brought in line
// here.
void Slider::Awake() { UpdateVisuals(); }

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("minValue", min_);
    v.Field("maxValue", max_);
    v.Field("wholeNumbers", whole_);
    v.Field("value", value_);
    v.Field("onValueChanged", onValueChanged);
}

}  // namespace eng
