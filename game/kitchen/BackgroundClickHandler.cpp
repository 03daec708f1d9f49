/*
 * Times each press of the main mouse button and, when the release comes soon enough, closes the
 * upgrade and purchase panels. The pointer's place at release decides: interface hits are ruled
 * out first, then a tip coin, and what remains must be an object with the target tag.
 */
#include "game/kitchen/BackgroundClickHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/StationPurchaseUIManager.h"

namespace game {

void BackgroundClickHandler::Fields(eng::FieldVisitor& v) {
    v.Field("uiManager", uiManager);
    v.Field("uiPurchaseManager", uiPurchaseManager);
    v.Field("targetTag", targetTag);
    v.Field("uiTag", uiTag);
    v.Field("tipTag", tipTag);
    v.Field("ClickDurationThreshold", ClickDurationThreshold);
}

void BackgroundClickHandler::Update() {
    if (eng::Input::GetMouseButtonDown(0)) touchStartTime = eng::Time::timeAsDouble();
    if (eng::Input::GetMouseButtonUp(0) &&
        eng::Time::timeAsDouble() - touchStartTime <= ClickDurationThreshold)
        ProcessClick();
}

void BackgroundClickHandler::ProcessClick() {
    if (IsPointerOverSpecificUIObject(uiTag)) return;
    if (IsClickOnTipsObject()) return;
    const eng::GameObject* hit = ObjectUnderPointer();
    // Empty space and objects with another tag leave the panels as they are.
    if (!hit || !hit->CompareTag(targetTag)) return;
    if (uiManager) uiManager->CloseAllUpgradePanels();
    if (uiPurchaseManager) uiPurchaseManager->CloseAllBuyedPanels();
}

bool BackgroundClickHandler::IsPointerOverSpecificUIObject(const std::string& tag) const {
    eng::EventSystem* events = eng::EventSystem::current();
    // Without an event system nothing counts as interface, so the click goes on to the scene
    // checks.
    if (!events) return false;
    // The whole hit list is searched, not just its first entry, so a tagged element lying under an
    // untagged one still blocks the click.
    for (const eng::UiHit& hit : events->RaycastAll(eng::Input::mousePosition().xy()))
        if (hit.gameObject && hit.gameObject->CompareTag(tag)) return true;
    return false;
}

bool BackgroundClickHandler::IsClickOnTipsObject() const {
    const eng::GameObject* hit = ObjectUnderPointer();
    if (!hit || !hit->CompareTag(tipTag)) return false;
    eng::Debug::Log("Клик по чаевым");
    return true;
}

const eng::GameObject* BackgroundClickHandler::ObjectUnderPointer() const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::Vec3 world = camera->ScreenToWorldPoint(eng::Input::mousePosition());
    // The zero direction gives the ray no length, which makes it a test of the single point under
    // the pointer.
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(world.xy(), {0, 0});
    return hit ? &hit.collider->gameObject() : nullptr;
}

}  // namespace game
