/*
 * Keeps no member list: it searches the engine's toggles for those whose group is this one and
 * switches off the others that are on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    for (Toggle* t : e->FindObjectsOfType<Toggle>())
        if (t != &on && t->group.get() == this && t->isOn()) t->SetIsOn(false);
}

void ToggleGroup::Fields(FieldVisitor& v) { v.Field("allowSwitchOff", allowSwitchOff); }

}  // namespace eng
