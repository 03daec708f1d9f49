/*
 * Turns a pointer click into an onClick call, and ignores it while IsUsable is false.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldVisitor.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsUsable()) onClick.Invoke();
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("onClick", onClick);
}

}  // namespace eng
