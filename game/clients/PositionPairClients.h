#pragma once
// An entrance of the restaurant: where a client comes in, and where it leaves once served.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {
class FieldVisitor;
}

namespace game {

class PositionPairClients {
  public:
    eng::Ref<eng::Transform> startPosition;
    eng::Ref<eng::Transform> endPosition;

    PositionPairClients() = default;
    PositionPairClients(eng::Ref<eng::Transform> start, eng::Ref<eng::Transform> end);

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
