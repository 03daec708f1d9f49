/*
 * Switches the assigned fader object off on request and does nothing when none is assigned.
 */
#include "game/levels/HideTutor.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void HideTutor::Fields(eng::FieldVisitor& v) { v.Field("Fader", Fader); }

void HideTutor::Hide_Tutor() {
    if (Fader) Fader->SetActive(false);
}

}  // namespace game
