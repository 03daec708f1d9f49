#pragma once
// The pool of tip coins: made when its object is created, handed out in list order, grown by one
// copy whenever every coin is on a table, never shrunk.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class CoinsPooler : public eng::Behaviour {
  public:
    // Editor data.
    eng::Ref<eng::GameObject> prefabToPool;
    int32_t poolSize = 0;
    bool isCoinsTip = false;

    std::vector<eng::Ref<eng::GameObject>> coinsPooledObjects;

    bool IsCoinsTip() const { return isCoinsTip; }
    void SetIsCoinsTip(bool on) { isCoinsTip = on; }

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;

    // The first coin not in play, else a new inactive copy kept in the pool from then on; none
    // only when there is no template.
    eng::GameObject* GetCoinsPooledObject();
};

}  // namespace game
