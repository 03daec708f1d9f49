/*
 * Passes a chef slot's four members to the field visitor, each under its own name.
 */
#include "game/chefs/ChefPrefabData.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void ChefPrefabData::Fields(eng::FieldVisitor& v) {
    v.Field("chefPrefab", chefPrefab);
    v.Field("isActive", isActive);
    v.Field("isPurchased", isPurchased);
    v.Field("giftBox", giftBox);
}

}  // namespace game
