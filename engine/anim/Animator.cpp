/*
 * Finds a trigger by name, counts the firing and plays the bound sequence. The counts are kept
 * apart from the visited fields, under the trigger's name.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"

namespace eng {

void Animator::Trigger::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("sequence", sequence);
}

void Animator::Fields(FieldVisitor& v) { v.Field("triggers", triggers); }

void Animator::SetTrigger(std::string_view name) {
    auto it = std::find_if(triggers.begin(), triggers.end(),
                           [&](const Trigger& t) { return t.name == name; });
    // Checked before the active state, so a misspelt name warns even while the animator is
    // inactive.
    if (it == triggers.end()) {
        Debug::LogWarning("Animator on " + gameObject().Path() + ": no trigger named " +
                          std::string(name));
        return;
    }
    if (!isActiveAndEnabled()) return;
    // Counted whether or not a sequence is bound to the trigger.
    ++fired_[std::string(name)];
    if (FeedbackSequence* s = it->sequence.get()) s->Play();
}

int Animator::firedCount(std::string_view name) const {
    auto it = fired_.find(name);
    return it == fired_.end() ? 0 : it->second;
}

}  // namespace eng
