#pragma once
// An on/off switch: a click flips it; onValueChanged tells the new state, only on a change.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable {
  public:
    Toggle() { onValueChanged.BindOwner(this, "onValueChanged"); }

    Ref<Graphic> graphic;  // the check mark, shown while on
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Sets the state and the check mark without telling the listeners (or the group).
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(const PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace eng
