/*
 * Adds the client's side to the inherited walk: it supplies the path agent, starts MoveTo as a
 * coroutine, refreshes the draw order and runs the order bubble. DisplayOrder sets the count of
 * portions to come and each ReceiveDish lowers it by one.
 */
#include "game/clients/ClientsMovement.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/kitchen/Dish.h"

namespace game {

void ClientsMovement::Fields(eng::FieldVisitor& v) {
    v.Field("moveSpeed", moveSpeed);
    v.Field("isOrderTaken", isOrderTaken);
    v.Field("spriteClients", spriteClients);
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("meshRenderer", meshRenderer);
    v.Field("sortingOrderBase", sortingOrderBase);
    v.Field("offset", offset);
    v.Field("orderText", orderText);
    v.Field("orderSprite", orderSprite);
    v.Field("orderDisplay", orderDisplay);
    v.Field("pathAgent", pathAgent);
    v.Field("nextWaypointDistance", nextWaypointDistance);
}

void ClientsMovement::Awake() {
    if (!pathAgent) pathAgent = GetComponent<eng::PathAgent>();
}

void ClientsMovement::Start() {
    if (spriteClients) localScale = spriteClients->transform().localScale;
}

eng::PathAgent* ClientsMovement::Agent() {
    // Looked up here as well as in Awake, so a request that comes before Awake still finds the
    // agent. The result is null if the object has none.
    if (!pathAgent) pathAgent = GetComponent<eng::PathAgent>();
    return pathAgent.get();
}

void ClientsMovement::MoveToPosition(eng::Vec3 target, std::function<void()> onReached) {
    StartCoroutine(MoveTo(target, std::move(onReached)));
}

void ClientsMovement::LateUpdate() {
    timer += eng::Time::deltaTime();
    if (timer < interval) return;
    // The excess is dropped, not carried over: with frames of 0.03 s the sum reaches 0.12 on the
    // fourth frame, the order is refreshed once and counting restarts from 0.
    timer = 0;
    if (meshRenderer)
        meshRenderer->sortingOrder =
            SortingOrderFix::OrderFor(transform().position().y, sortingOrderBase, offset);
}

void ClientsMovement::DisplayOrder(const Dish& dish, int quantity) {
    // Stored before the bubble is tested, so the count is right for a client without one.
    portionsToCome_ = quantity;
    if (!orderDisplay) return;
    orderDisplay->SetActive(true);
    if (orderText) orderText->text = std::to_string(quantity);
    if (orderSprite) orderSprite->sprite = dish.spriteDish;
}

void ClientsMovement::ReceiveDish(const Dish& /*dish*/) {
    // The count lives here, not in the bubble's text, so a missing bubble or a placeholder text
    // can never stop a delivery.
    --portionsToCome_;
    if (orderText) orderText->text = std::to_string(portionsToCome_);
    // With an order of 2, the first dish leaves 1 and the bubble stays; the second leaves 0 and
    // hides it.
    if (portionsToCome_ <= 0 && orderDisplay) orderDisplay->SetActive(false);
}

}  // namespace game
