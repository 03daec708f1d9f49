#pragma once
// How wide and tall text is. There is one measure for the whole program: headless runs (and every
// test) use the fixed metric, the desktop front end installs one that measures its font.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Width of one line of UTF-8 text at `fontSize`, in the units of the size.
    virtual float LineWidth(std::string_view line, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;

    // The widest of the text's lines (it breaks only at '\n').
    float Width(std::string_view text, float fontSize) const;
    // The text's lines; with maxWidth > 0 a line too wide breaks at spaces (a single word that is
    // wider than the line stays whole).
    std::vector<std::string> Lines(std::string_view text, float fontSize, float maxWidth) const;

    static const TextMeasure& Current();
    // The front end's measure, which must outlive its use; nullptr returns to the fixed metric.
    static void Install(const TextMeasure* measure);
};

}  // namespace eng
