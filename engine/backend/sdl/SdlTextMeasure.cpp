/*
 * Measures each distinct line once at the reference size, remembers that width and scales it to
 * the font size asked for.
 */
#include "engine/backend/sdl/SdlTextMeasure.h"

#include "engine/backend/sdl/SdlFonts.h"

namespace eng {

namespace {
constexpr size_t kMaxRemembered = 4096;
}

SdlTextMeasure::SdlTextMeasure(SdlFonts& fonts)
    : fonts_(fonts),
      lineHeightPerSize_(static_cast<float>(fonts.LineHeight(kReferencePixels)) /
                         kReferencePixels) {}

float SdlTextMeasure::LineWidth(std::string_view line, float fontSize) const {
    if (line.empty() || fontSize <= 0) return 0;
    std::string key(line);
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        // Emptying the whole table bounds its memory; dropped lines are simply measured again.
        if (widths_.size() >= kMaxRemembered) widths_.clear();
        it = widths_.emplace(std::move(key), fonts_.LineWidth(line, kReferencePixels)).first;
    }
    return static_cast<float>(it->second) * fontSize / kReferencePixels;
}

float SdlTextMeasure::LineHeight(float fontSize) const { return lineHeightPerSize_ * fontSize; }

}  // namespace eng
