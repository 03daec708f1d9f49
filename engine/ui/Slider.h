#pragma once
// A bar that shows a value within a range (progress, timers); its fill box stretches from the
// start of the bar to the value. The value always stays within the range.
#include <array>
#include <span>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline std::span<const std::string_view> EnumNames(SliderDirection) {
    static constexpr std::array<std::string_view, 4> names{"LeftToRight", "RightToLeft",
                                                           "BottomToTop", "TopToBottom"};
    return names;
}

class Slider : public Selectable {
  public:
    Slider() { onValueChanged.BindOwner(this, "onValueChanged"); }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Each bound change keeps the value within the new range (telling the listeners if it moved).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const;  // within the range, rounded when wholeNumbers is on
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Awake() override;
    void Fields(FieldVisitor& v) override;

  private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    // After a bound changed: the value that was shown, kept within the new range.
    void Rebound(float before);
    void UpdateVisuals();

    float min_ = 0, max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace eng
