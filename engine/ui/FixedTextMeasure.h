#pragma once
// The deterministic text metric of headless runs: every code point is half the font size wide,
// and a line is one font size tall.
#include "engine/ui/TextMeasure.h"

namespace eng {

class FixedTextMeasure final : public TextMeasure {
  public:
    static constexpr float kAdvance = 0.5f;  // per code point, in font sizes

    float LineWidth(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize; }
    static size_t CodePoints(std::string_view utf8);
};

}  // namespace eng
