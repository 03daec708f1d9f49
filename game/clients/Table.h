#pragma once
// One dining place: where the client sits, where a chef stands to take the order and hand over
// portions, and where a tip coin lies, with its flags. A table is known by identity: the record
// itself names the place for clients, chefs and tips, so it is never compared by value.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {
class FieldVisitor;
}

namespace game {

class Table {
  public:
    eng::Ref<eng::Transform> Position;
    bool IsOpen = false;      // in use; saved
    bool IsOccupied = false;  // a client was called here and is not yet served
    eng::Ref<eng::Transform> OrderPosition;
    eng::Ref<eng::Transform> CoinPosition;
    bool IsCoinPositionOccupied = false;  // a tip coin lies here

    Table() = default;  // for the scene's table list
    Table(eng::Ref<eng::Transform> position, eng::Ref<eng::Transform> orderPosition,
          eng::Ref<eng::Transform> coinPosition);

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
