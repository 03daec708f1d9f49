/*
 * Turns a release of the primary mouse button into one copy of TapFX, parented to this object and
 * placed at the pointer. A frame without a release clears Hold; a release sets it, whether or not
 * a copy was made. The static VerticalCameraMover::cameraMoved suppresses the copy after a drag.
 */
#include "game/feedback/Tap_FX.h"

#include "engine/core/Cloner.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/feedback/VerticalCameraMover.h"

namespace game {

void Tap_FX::Fields(eng::FieldVisitor& v) { v.Field("TapFX", TapFX); }

void Tap_FX::Update() {
    if (!eng::Input::GetMouseButtonUp(0)) {
        Hold = false;
        return;
    }
    if (!Hold && !VerticalCameraMover::cameraMoved && TapFX) {
        // If this object has no RectTransform, the conversion is skipped and local stays at zero,
        // so the copy is placed at this object's origin.
        auto* rect = dynamic_cast<eng::RectTransform*>(&transform());
        eng::Canvas* canvas = GetComponent<eng::Canvas>();
        eng::Vec3 mouse = eng::Input::mousePosition();
        eng::Vec2 local{};
        if (rect)
            eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *rect, {mouse.x, mouse.y}, canvas ? canvas->eventCamera() : nullptr, local);
        eng::GameObject& fx = eng::Instantiate(*TapFX, &transform(), false);
        fx.SetActive(true);
        if (auto* fxRect = dynamic_cast<eng::RectTransform*>(&fx.transform()))
            fxRect->SetAnchoredPosition(local);
        else
            fx.transform().localPosition = {local.x, local.y, 0};
    }
    Hold = true;
}

}  // namespace game
