#pragma once
// A street path in front of the restaurant that passers-by walk along, one at a time.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {
class FieldVisitor;
}

namespace game {

class PathBackRound {
  public:
    eng::Ref<eng::Transform> pointA;
    eng::Ref<eng::Transform> pointB;
    bool isOccupied = false;  // a passer-by is walking it

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
