/*
 * Arrange works in three steps: children are sized across the axis, the group is sized along it,
 * and then the children are placed. The order matters because each step measures boxes that the
 * one before may have resized.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Arrange() {
    auto* self = ComponentCast<RectTransform>(&transform());
    if (!self) return;
    std::vector<RectTransform*> kids;
    // Only direct children count, judged by their own active flag, so a hidden entry leaves no
    // gap.
    for (Transform* t : self->children())
        if (auto* rt = ComponentCast<RectTransform>(t); rt && rt->gameObject().activeSelf())
            kids.push_back(rt);
    bool vertical = axis == LayoutAxis::Vertical;

    if (expandCrossAxis) {
        Rect r = self->rect();
        for (RectTransform* k : kids) {
            if (vertical)
                k->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                             r.width - paddingLeft - paddingRight);
            else
                k->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                             r.height - paddingTop - paddingBottom);
        }
    }
    if (fitContent) {
        float total = vertical ? paddingTop + paddingBottom : paddingLeft + paddingRight;
        // Spacing goes between children only: three of height 40 with spacing 10 and paddings of 5
        // give 10 + 40 + 50 + 50 = 150.
        for (size_t i = 0; i < kids.size(); ++i) {
            Rect kr = kids[i]->rect();
            total += (vertical ? kr.height : kr.width) + (i > 0 ? spacing : 0);
        }
        self->SetSizeWithCurrentAnchors(
            vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, total);
    }

    // Measured again, since fitting may have changed the size and, through the pivot, the corner.
    Rect r = self->rect();
    float x = r.x + paddingLeft, top = r.y + r.height - paddingTop;
    for (RectTransform* k : kids) {
        Rect kr = k->rect();
        // The child's pivot point, with its upper-left corner at the running position.
        Vec2 pivotAt{x + k->pivot.x * kr.width, top - (1 - k->pivot.y) * kr.height};
        // Subtracting the reference point puts the pivot at pivotAt whatever the child's anchors
        // are.
        k->SetAnchoredPosition(pivotAt - k->AnchorReference());
        if (vertical)
            top -= kr.height + spacing;
        else
            x += kr.width + spacing;
    }
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Field("axis", axis);
    v.Field("spacing", spacing);
    v.Field("paddingLeft", paddingLeft);
    v.Field("paddingRight", paddingRight);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
    v.Field("expandCrossAxis", expandCrossAxis);
    v.Field("fitContent", fitContent);
}

}  // namespace eng
