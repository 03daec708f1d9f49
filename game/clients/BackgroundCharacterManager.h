#pragma once
// Sends passers-by along the street paths in front of the restaurant: every 15 to 20 s it draws
// a random path and sends a passer-by from one end to the other, unless one is already walking
// that path.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/clients/PathBackRound.h"

namespace game {

class ObjectsPool;

class BackgroundCharacterManager : public eng::Behaviour {
  public:
    static constexpr float kMinPause = 15;
    static constexpr float kMaxPause = 20;

    std::vector<PathBackRound> pathsBackRound;
    eng::Ref<ObjectsPool> objectsPool;

    eng::Routine ActivateCharacters();

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
