#pragma once
// A text entry box. Its text shows in its text component (the placeholder while it is empty).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Text;

class InputField : public Selectable {
  public:
    InputField() {
        onValueChanged.BindOwner(this, "onValueChanged");
        onEndEdit.BindOwner(this, "onEndEdit");
    }

    std::string text;
    int characterLimit = 0;  // 0: no limit
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    // Sets the text (cut to the limit) and tells onValueChanged when it changed.
    void SetText(std::string value);
    // The player finished typing: onEndEdit with the text.
    void EndEdit();

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

  private:
    void Show();
};

}  // namespace eng
