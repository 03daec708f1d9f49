#pragma once
// Text sizes from the desktop's real font, so interface layout matches what is drawn. Measured
// at one reference size and scaled, which keeps layout independent of the window's size.
#include <string>
#include <unordered_map>

#include "engine/ui/TextMeasure.h"

namespace eng {

class SdlFonts;

class SdlTextMeasure final : public TextMeasure {
  public:
    static constexpr int kReferencePixels = 64;

    explicit SdlTextMeasure(SdlFonts& fonts);
    float LineWidth(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;

  private:
    SdlFonts& fonts_;
    float lineHeightPerSize_;
    // Measuring shapes the text; the same few labels are measured every frame.
    mutable std::unordered_map<std::string, int> widths_;
};

}  // namespace eng
