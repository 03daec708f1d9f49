#pragma once
// Text drawn in the world (price tags, floating labels), sorted like any renderer. One font size
// unit is `characterSize` world units at scale 1.
#include <string>

#include "engine/core/IColorTarget.h"
#include "engine/core/ITextSink.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class TextRenderer : public Renderer, public IColorTarget, public ITextSink {
  public:
    std::string text;
    float fontSize = 36;
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetText(std::string t) override { text = std::move(t); }
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float characterSize = 0.1f;
    // Shown as written in every language (numbers, amounts): no string table holds it.
    bool verbatim = false;

    // Width of the text at scale 1, in world units, through the program's text measure.
    float preferredWidth() const;
    float preferredHeight() const;
    Rect bounds() const override;
    void AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
