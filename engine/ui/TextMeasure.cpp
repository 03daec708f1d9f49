/*
 * Breaks text into lines and finds the widest, leaving the width of a single line to the measure
 * in use. Width breaks at newlines alone; Lines also wraps at spaces.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

#include "engine/ui/FixedTextMeasure.h"

namespace eng {

namespace {
// Not owned; while it is null, Current falls back to the fixed metric.
const TextMeasure* g_installed = nullptr;

// The pieces are views into the caller's text and must not outlive it. Empty text gives one empty
// line, and a final newline adds one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}
}  // namespace

const TextMeasure& TextMeasure::Current() {
    static const FixedTextMeasure fixed;
    return g_installed ? *g_installed : fixed;
}

void TextMeasure::Install(const TextMeasure* measure) { g_installed = measure; }

float TextMeasure::Width(std::string_view text, float fontSize) const {
    float w = 0;
    for (std::string_view line : SplitLines(text)) w = std::max(w, LineWidth(line, fontSize));
    return w;
}

std::vector<std::string> TextMeasure::Lines(std::string_view text, float fontSize,
                                            float maxWidth) const {
    std::vector<std::string> out;
    for (std::string_view line : SplitLines(text)) {
        if (maxWidth <= 0 || LineWidth(line, fontSize) <= maxWidth) {
            out.emplace_back(line);
            continue;
        }
        std::string current;
        size_t pos = 0;
        while (pos <= line.size()) {
            size_t sp = line.find(' ', pos);
            std::string_view word =
                line.substr(pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
            std::string candidate =
                current.empty() ? std::string(word) : current + " " + std::string(word);
            // A line's first word is taken whatever its width, so a long word stays whole. At one
            // unit per character and a limit of 5, "aa bb cc" becomes "aa bb" and "cc".
            if (!current.empty() && LineWidth(candidate, fontSize) > maxWidth) {
                out.push_back(current);
                current = std::string(word);
            } else {
                current = std::move(candidate);
            }
            if (sp == std::string_view::npos) break;
            pos = sp + 1;
        }
        // The last line is still pending when the words run out.
        out.push_back(current);
    }
    return out;
}

}  // namespace eng
