/*
 * Keeps tip coins for reuse, with the active state as the only mark of use: an inactive coin is
 * free, and switching a coin off returns it.
 */
#include "game/income/CoinsPooler.h"

#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void CoinsPooler::Fields(eng::FieldVisitor& v) {
    v.Field("prefabToPool", prefabToPool);
    v.Field("poolSize", poolSize);
    v.Field("isCoinsTip", isCoinsTip);
}

void CoinsPooler::Awake() {
    coinsPooledObjects.clear();
    // With tips off at this point the pool starts empty, and later requests create coins one at a
    // time.
    if (!isCoinsTip) return;
    if (!prefabToPool) {
        eng::Debug::LogError("CoinsPooler: the tip coin template is not assigned.");
        return;
    }
    for (int32_t i = 0; i < poolSize; ++i) {
        eng::GameObject& coin = eng::Instantiate(*prefabToPool, &transform());
        coin.SetActive(false);
        coinsPooledObjects.emplace_back(&coin);
    }
}

eng::GameObject* CoinsPooler::GetCoinsPooledObject() {
    for (const auto& coin : coinsPooledObjects)
        if (eng::GameObject* c = coin.get(); c && !c->activeInHierarchy()) return c;
    if (!prefabToPool) {
        eng::Debug::LogError("CoinsPooler: the tip coin template is not assigned.");
        return nullptr;
    }
    eng::GameObject& coin = eng::Instantiate(*prefabToPool);
    // Handed out inactive: until the caller activates it, another request can return the same
    // coin.
    coin.SetActive(false);
    coinsPooledObjects.emplace_back(&coin);
    return &coin;
}

}  // namespace game
