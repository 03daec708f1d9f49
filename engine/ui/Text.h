#pragma once
// A text in an interface box (labels, counters, timers). Its sizes come from the program's text
// measure, so headless runs and tests see the fixed metric.
#include <string>

#include "engine/core/ITextSink.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Text : public Graphic, public ITextSink {
  public:
    Text();

    std::string text;
    void SetText(std::string t) override { text = std::move(t); }
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = true;  // long lines break to the box's width

    // Width of the text on one line per '\n', in canvas units.
    float preferredWidth() const;
    // Height of its lines, wrapped to the box's width when wrapping is on.
    float preferredHeight() const;

    void AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
