/*
 * Asks the linked animation script for random skins once at start, and does nothing when none is
 * linked.
 */
#include "game/clients/ZombiActiveAnimLoadScene.h"

#include "engine/core/FieldVisitor.h"
#include "game/clients/AnimScript.h"

namespace game {

void ZombiActiveAnimLoadScene::Fields(eng::FieldVisitor& v) { v.Field("_animScript", _animScript); }

void ZombiActiveAnimLoadScene::Start() {
    if (_animScript) _animScript->ApplyRandomSkins();
}

}  // namespace game
