/*
 * Builds a dining place from its three points and exposes the points and flags by name.
 */
#include "game/clients/Table.h"

#include "engine/core/FieldVisitor.h"

namespace game {

// Leaves all three flags at false, so a table built here is closed until something opens it.
Table::Table(eng::Ref<eng::Transform> position, eng::Ref<eng::Transform> orderPosition,
             eng::Ref<eng::Transform> coinPosition)
    : Position(std::move(position)),
      OrderPosition(std::move(orderPosition)),
      CoinPosition(std::move(coinPosition)) {}

void Table::Fields(eng::FieldVisitor& v) {
    v.Field("Position", Position);
    v.Field("IsOpen", IsOpen);
    v.Field("IsOccupied", IsOccupied);
    v.Field("OrderPosition", OrderPosition);
    v.Field("CoinPosition", CoinPosition);
    v.Field("IsCoinPositionOccupied", IsCoinPositionOccupied);
}

}  // namespace game
