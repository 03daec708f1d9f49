#pragma once
// A text in an interface box (labels, counters, timers). Its sizes come from the program's text
// measure, so headless runs and tests see the fixed metric. With best fit on, a text too big for
// its box is drawn smaller, down to a least size, so a large amount stays inside its bar.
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
    bool bestFit = false;
    float minFontSize = 10;  // the least size best fit goes down to
    // Shown as written in every language (numbers, amounts, a language's own name): the string
    // tables have no entry for it on purpose.
    bool verbatim = false;

    // The size the text is drawn at in its box now (canvas units): the font size, or with best
    // fit on and a text that does not fit, the largest whole size from minFontSize up that does.
    float drawnFontSize() const;

    // Width of the text on one line per '\n', in canvas units.
    float preferredWidth() const;
    // Height of its lines, wrapped to the box's width when wrapping is on.
    float preferredHeight() const;

    void AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const override;
    void Fields(FieldVisitor& v) override;

  private:
    // The same in a box of `width` x `height`, sizes in the box's units.
    float FitSize(float size, float minSize, float width, float height) const;
    bool FitsIn(float size, float width, float height) const;
};

}  // namespace eng
