/*
 * Keeps the street populated with one endless coroutine, which Start launches once there is at
 * least one path. Each round waits, draws a path and a direction, takes a character from the pool
 * and starts its walk. The walk's callback gives the character back and clears isOccupied, the
 * flag through which loop and callback keep a path to one walker.
 */
#include "game/clients/BackgroundCharacterManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/ObjectsPool.h"

namespace game {

void BackgroundCharacterManager::Fields(eng::FieldVisitor& v) {
    v.Field("pathsBackRound", pathsBackRound);
    v.Field("objectsPool", objectsPool);
}

void BackgroundCharacterManager::Start() {
    if (pathsBackRound.empty()) {
        eng::Debug::LogError("BackgroundCharacterManager on '" + gameObject().Path() +
                             "' has no paths, so no passer-by will walk");
        // Without paths the loop must not start, since it would index an empty list.
        return;
    }
    // A missing pool is only reported: the loop still runs and tests the pool again each round, so
    // one set later is used.
    if (!objectsPool)
        eng::Debug::LogError("BackgroundCharacterManager on '" + gameObject().Path() +
                             "' has no passer-by pool, so no passer-by will walk");
    StartCoroutine(ActivateCharacters());
}

eng::Routine BackgroundCharacterManager::ActivateCharacters() {
    eng::Ref<BackgroundCharacterManager> self(this);
    for (;;) {
        co_await eng::WaitForSeconds{eng::Random::Range(kMinPause, kMaxPause)};
        const size_t index =
            static_cast<size_t>(eng::Random::Range(0, static_cast<int>(pathsBackRound.size())));
        PathBackRound& path = pathsBackRound[index];
        // Tested before the pool is asked, so a skipped round takes no character. It also costs a
        // full new pause, as continue leads back to the wait.
        if (path.isOccupied || !path.pointA || !path.pointB) continue;
        eng::GameObject* walkerObject =
            objectsPool ? objectsPool->GetPooledObjectBackgroundPassersby() : nullptr;
        if (!walkerObject) continue;
        auto* walker = walkerObject->GetComponent<ClientsMovement>();
        if (!walker) continue;
        const bool fromA = eng::Random::value() < 0.5f;
        eng::Vec3 start = (fromA ? path.pointA : path.pointB)->position();
        eng::Vec3 end = (fromA ? path.pointB : path.pointA)->position();
        walkerObject->transform().SetPosition(start);
        walkerObject->SetActive(true);
        path.isOccupied = true;
        eng::Ref<eng::GameObject> who(walkerObject);
        // The walk may outlast the manager or the character, so the callback holds references it
        // can test, and the path's index instead of its address.
        walker->MoveToPosition(end, [self, who, index] {
            if (!self) return;
            if (self->objectsPool && who) self->objectsPool->ReturnObjectToPool(who.get());
            self->pathsBackRound[index].isOccupied = false;
        });
    }
}

}  // namespace game
