#pragma once
// One chef slot of the restaurant: its chef, whether the chef is in play, whether the slot was
// bought through the new-chef booster, and the gift box that releases the chef.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class FieldVisitor;
}

namespace game {

struct ChefPrefabData {
    eng::Ref<eng::GameObject> chefPrefab;
    bool isActive = false;
    bool isPurchased = false;
    eng::Ref<eng::GameObject> giftBox;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
