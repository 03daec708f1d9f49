/*
 * Flips the background's collider after a delay and sets the shared panel flag to match.
 */
#include "game/feedback/DisavleColliderBackround.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void DisavleColliderBackround::Fields(eng::FieldVisitor& v) { v.Field("collider2D", collider2D); }

void DisavleColliderBackround::Start() { CanOpenPanels = true; }

void DisavleColliderBackround::InvokeDisableOnEnableColliderBackRound() {
    Invoke(
        "DisableOnEnableColliderBackRound", [this] { DisableOnEnableColliderBackRound(); },
        kToggleDelay);
}

void DisavleColliderBackround::DisableOnEnableColliderBackRound() {
    collider2D->SetEnabled(!collider2D->enabled());
    // Read back after the flip, so the flag takes the collider's new state: on gives true, off
    // gives false.
    CanOpenPanels = collider2D->enabled();
}

}  // namespace game
