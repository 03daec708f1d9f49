#pragma once
// A pool of characters copied from templates when the pool is created. It hands out a random
// free one (making a new copy when none is free) in a random look, and takes them back inactive;
// it grows when empty and never shrinks. The client pool also places each client at a random
// entrance and remembers that entrance on the client.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/clients/PositionPairClients.h"

namespace game {

class ObjectsPool : public eng::Behaviour {
  public:
    // Editor data.
    std::vector<eng::Ref<eng::GameObject>> templates;
    std::vector<PositionPairClients> positionPairs;  // the client pool's entrances
    int poolSizePerPrefab = 0;

    // Every object this pool made, in the order made, and the free ones.
    std::vector<eng::Ref<eng::GameObject>> pooledObjects;
    std::vector<eng::Ref<eng::GameObject>> inactiveObjects;

    void Awake() override;
    void Fields(eng::FieldVisitor& v) override;

    // An active client at the start of a random entrance; none (with an error) when the pool
    // has no template or no entrance to give.
    eng::GameObject* GetPooledObject();
    // An active passer-by; the caller places it.
    eng::GameObject* GetPooledObjectBackgroundPassersby();
    void ReturnObjectToPool(eng::GameObject* obj);
    void AssignRandomSkin(eng::GameObject* obj);

  private:
    eng::GameObject* TakeFree(bool asChild);
    void ReportOnce(bool& flag, const char* what);

    bool noTemplateReported_ = false;
    bool noPairReported_ = false;
};

}  // namespace game
