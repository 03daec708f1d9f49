/*
 * Finds a graphic's box and root canvas and works out its final colour, leaving the drawing itself
 * to overrides of AppendDraw.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

Canvas* Graphic::canvas() const {
    Canvas* root = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color;
    // Fades multiply: colour alpha 0.8, group 0.5 and renderer 0.5 give 0.2. Only the copy
    // changes.
    c.a *= groupAlpha * rendererAlpha_;
    // A control that cannot be used is drawn dimmed, like a greyed-out button.
    if (const Selectable* s = GetComponent<Selectable>();
        s && s->enabled() && (!s->targetGraphic || s->targetGraphic.get() == this) &&
        !s->IsInteractable()) {
        // White at alpha 1 becomes 0.78 grey at alpha 0.5. The Selectable must sit on this same
        // object.
        constexpr float kDim = 0.78f, kFade = 0.5f;
        c = {c.r * kDim, c.g * kDim, c.b * kDim, c.a * kFade};
    }
    return c;
}

// Draws nothing unless a derived class overrides it.
void Graphic::AppendDraw(std::vector<DrawItem>&, const UiElement&) const {}

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace eng
