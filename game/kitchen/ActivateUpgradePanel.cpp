/*
 * Turns a press and release on one object into a request to open or close an upgrade panel. The
 * press records where it began and clears the drag flag, the per-frame check raises that flag when
 * the first finger strays too far, and the release acts only if the flag is still down.
 */
#include "game/kitchen/ActivateUpgradePanel.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/kitchen/ActivateBuyPanel.h"
#include "game/kitchen/CookingStationUIManager.h"

namespace game {

void ActivateUpgradePanel::Fields(eng::FieldVisitor& v) {
    v.Field("tapAnimation", tapAnimation);
    v.Field("uiManager", uiManager);
    v.Field("panelTag", panelTag);
}

void ActivateUpgradePanel::OnMouseDown() {
    if (ActivateBuyPanel::IsPointerOverUIObject()) return;
    if (eng::Input::touchCount() > 0) {
        eng::Vec2 p = eng::Input::GetTouch(0).position;
        initialTouchPosition = {p.x, p.y, 0};
    } else {
        initialTouchPosition = eng::Input::mousePosition();
    }
    isDragging = false;
}

void ActivateUpgradePanel::Update() {
    if (eng::Input::touchCount() == 0) return;
    eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase != eng::TouchPhase::Moved) return;
    eng::Vec3 now{touch.position.x, touch.position.y, 0};
    // Only a distance above 5 counts: from (100, 100) to (103, 104) is exactly 5 and still a tap.
    // The flag stays up even if the finger returns, until the next accepted press.
    if (eng::Vec3::Distance(initialTouchPosition, now) > kDragDistance) isDragging = true;
}

void ActivateUpgradePanel::OnMouseUp() {
    if (ActivateBuyPanel::IsPointerOverUIObject() || !DisavleColliderBackround::CanOpenPanels ||
        isDragging)
        return;
    uiManager->ActivatePanel(panelTag);
    if (tapAnimation) tapAnimation->Play();
}

}  // namespace game
