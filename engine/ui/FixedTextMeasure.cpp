/*
 * Measures a line from its code point count alone, so no font is needed.
 */
#include "engine/ui/FixedTextMeasure.h"

namespace eng {

size_t FixedTextMeasure::CodePoints(std::string_view utf8) {
    size_t n = 0;
    // Skips UTF-8 continuation bytes, so a two-byte é counts once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

float FixedTextMeasure::LineWidth(std::string_view line, float fontSize) const {
    return static_cast<float>(CodePoints(line)) * kAdvance * fontSize;
}

}  // namespace eng
