#pragma once
// The pools of the reward splash: amount labels and coin bursts, shown where money was earned.
// A pooled object is free while inactive, so each splash ends by switching its own object off.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/money/Money.h"

namespace game {

class SplashCoinPool : public eng::Behaviour {
  public:
    // How far above the amount label the coin burst shows.
    static constexpr float kCoinBoomRise = 2.0f;

    // Editor data.
    eng::Ref<eng::GameObject> prefabToPool;                 // carries ActivateSplashCoin
    eng::Ref<eng::GameObject> prefabToPoolCoinBoomEffects;  // carries a FeedbackSequence
    int32_t poolSize = 0;

    std::vector<eng::Ref<eng::GameObject>> pooledObjectsSplash;
    std::vector<eng::Ref<eng::GameObject>> pooledObjectsCoinBoomEffects;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;

    // Shows the amount label at the point; the label object, or none without a template.
    eng::GameObject* GetSplashPooledObject(eng::Vec3 startPosition, const Money& valueReward);
    // Plays a coin burst a little above the point; the burst object, or none without a template.
    eng::GameObject* GetCoinBoomhPooledObject(eng::Vec3 startPosition);

  private:
    static eng::GameObject* TakeFree(std::vector<eng::Ref<eng::GameObject>>& pool,
                                     const eng::Ref<eng::GameObject>& prefab, const char* what);
};

}  // namespace game
