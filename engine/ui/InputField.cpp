#include "engine/ui/InputField.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
// Cuts UTF-8 text after `limit` code points.
std::string CutCodePoints(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == limit)
            return s.substr(0, i);
    }
    return s;
}
}  // namespace

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text = text;
    if (Graphic* p = placeholder.get()) p->SetRendererAlpha(text.empty() ? 1.0f : 0.0f);
}

void InputField::SetText(std::string value) {
    value = CutCodePoints(value, characterLimit);
    bool changed = value != text;
    text = std::move(value);
    Show();
    if (changed) onValueChanged.Invoke(text);
}

void InputField::EndEdit() { onEndEdit.Invoke(text); }

// Code may also write `text` directly; the shown text follows by the end of the frame.
void InputField::LateUpdate() { Show(); }

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("text", text);
    v.Field("characterLimit", characterLimit);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
    v.Field("onValueChanged", onValueChanged);
    v.Field("onEndEdit", onEndEdit);
}

}  // namespace eng
