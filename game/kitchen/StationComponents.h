#pragma once
// The parts of one cooking station: where the chef stands to cook, the closed box, and the
// picture of the open station.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {
class FieldVisitor;
}

namespace game {

struct StationComponents {
    eng::Ref<eng::Transform> position;
    eng::Ref<eng::GameObject> boxObject;
    eng::Ref<eng::GameObject> stationSpriteObject;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
