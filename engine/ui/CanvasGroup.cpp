/*
 * Passes the group's fade and its three switches to a field visitor, each by name.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"

namespace eng {

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace eng
