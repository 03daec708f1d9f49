/*
 * Holds an on/off state and shows it through the alpha of a graphic. A click passes the usability
 * and group checks, then SetIsOn changes the state, tells the group, and last the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Setting the same state again tells nobody.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Switching off does not call the group, so the group can turn other toggles off without being
    // called back.
    if (on)
        if (ToggleGroup* g = group.get()) g->NotifyToggleOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::Awake() { ShowState(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsUsable()) return;
    // In a group that must keep one on, the toggle that is on stays on.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("isOn", isOn_);
    v.Field("graphic", graphic);
    v.Field("group", group);
    v.Field("onValueChanged", onValueChanged);
}

}  // namespace eng
