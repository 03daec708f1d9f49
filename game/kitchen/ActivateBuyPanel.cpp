/*
 * Tells a tap from a drag across three input callbacks. OnMouseDown stores the starting point and
 * clears isDragging, Update sets it once the pointer has gone too far, and OnMouseUp opens the
 * panel only if it is still clear.
 */
#include "game/kitchen/ActivateBuyPanel.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/kitchen/StationPurchaseUIManager.h"

namespace game {

void ActivateBuyPanel::Fields(eng::FieldVisitor& v) {
    v.Field("tapAnimation", tapAnimation);
    v.Field("stationPurchaseUI", stationPurchaseUI);
    v.Field("panelTag", panelTag);
}

bool ActivateBuyPanel::IsPointerOverUIObject() {
    eng::EventSystem* events = eng::EventSystem::current();
    if (!events) return false;
    if (eng::Input::touchCount() == 0) return events->IsPointerOverGameObject();
    return !events->RaycastAll(eng::Input::GetTouch(0).position).empty();
}

void ActivateBuyPanel::OnMouseDown() {
    if (IsPointerOverUIObject()) return;
    initialMousePosition = eng::Input::mousePosition();
    isDragging = false;
}

void ActivateBuyPanel::Update() {
    if (!eng::Input::GetMouseButton(0)) return;
    eng::Vec3 now = eng::Input::mousePosition();
    // The flag stays set even if the pointer returns. From (100, 100), a move to (103, 104) is
    // exactly 5 and still a tap; (104, 104) is about 5.7 and a drag.
    if (eng::Vec3::Distance(initialMousePosition, now) > kDragDistance) isDragging = true;
}

void ActivateBuyPanel::OnMouseUp() {
    if (IsPointerOverUIObject() || !DisavleColliderBackround::CanOpenPanels || isDragging) return;
    ActivatePanel();
}

void ActivateBuyPanel::ActivatePanel() {
    stationPurchaseUI->ActivatePanel(panelTag);
    if (tapAnimation) tapAnimation->Play();
}

}  // namespace game
