/*
 * Keeps two lists of reusable objects, filled in Awake with inactive copies and extended on
 * demand. Both Get methods follow the same path: TakeFree finds or clones an inactive object, the
 * caller places it, switches it on and starts its effect. Being active is the only mark that an
 * object is in use, so there is no call to give one back.
 */
#include "game/income/SplashCoinPool.h"

#include <string>

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/feedback/ActivateSplashCoin.h"

namespace game {

void SplashCoinPool::Fields(eng::FieldVisitor& v) {
    v.Field("prefabToPool", prefabToPool);
    v.Field("prefabToPoolCoinBoomEffects", prefabToPoolCoinBoomEffects);
    v.Field("poolSize", poolSize);
}

void SplashCoinPool::Awake() {
    pooledObjectsSplash.clear();
    pooledObjectsCoinBoomEffects.clear();
    // poolSize is a starting stock, not a limit: with 0 the lists begin empty and TakeFree clones
    // the first objects when they are asked for.
    for (int32_t i = 0; i < poolSize; ++i) {
        if (prefabToPool) {
            eng::GameObject& label = eng::Instantiate(*prefabToPool, &transform());
            label.SetActive(false);
            pooledObjectsSplash.emplace_back(&label);
        }
        if (prefabToPoolCoinBoomEffects) {
            eng::GameObject& boom = eng::Instantiate(*prefabToPoolCoinBoomEffects, &transform());
            boom.SetActive(false);
            pooledObjectsCoinBoomEffects.emplace_back(&boom);
        }
    }
}

// The object comes back still inactive, so the caller must switch it on before the next call, or
// the same object would be handed out twice. The text in what serves only the error message.
eng::GameObject* SplashCoinPool::TakeFree(std::vector<eng::Ref<eng::GameObject>>& pool,
                                          const eng::Ref<eng::GameObject>& prefab,
                                          const char* what) {
    // References whose object is gone give null and are passed over.
    for (const auto& item : pool)
        if (eng::GameObject* go = item.get(); go && !go->activeInHierarchy()) return go;
    if (!prefab) {
        eng::Debug::LogError(std::string("SplashCoinPool: the ") + what +
                             " template is not assigned.");
        return nullptr;
    }
    eng::GameObject& copy = eng::Instantiate(*prefab);
    copy.SetActive(false);
    pool.emplace_back(&copy);
    return &copy;
}

eng::GameObject* SplashCoinPool::GetSplashPooledObject(eng::Vec3 startPosition,
                                                       const Money& valueReward) {
    eng::GameObject* label = TakeFree(pooledObjectsSplash, prefabToPool, "amount label");
    if (!label) return nullptr;
    // Placed before it is switched on, so the label does not show at the spot of its previous use.
    label->transform().SetPosition(startPosition);
    label->SetActive(true);
    if (auto* splash = label->GetComponent<ActivateSplashCoin>())
        splash->StartAnimSplashReward(valueReward);
    return label;
}

eng::GameObject* SplashCoinPool::GetCoinBoomhPooledObject(eng::Vec3 startPosition) {
    eng::GameObject* boom =
        TakeFree(pooledObjectsCoinBoomEffects, prefabToPoolCoinBoomEffects, "coin burst");
    if (!boom) return nullptr;
    boom->transform().SetPosition(
        {startPosition.x, startPosition.y + kCoinBoomRise, startPosition.z});
    boom->SetActive(true);
    if (auto* feedback = boom->GetComponent<eng::FeedbackSequence>()) feedback->Play();
    return boom;
}

}  // namespace game
