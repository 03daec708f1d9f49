/*
 * Hands the station's members to a field visitor under fixed names, the open and occupied flags as
 * well as the bought one.
 */
#include "game/kitchen/CookingStation.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void CookingStation::Fields(eng::FieldVisitor& v) {
    v.Field("mainObject", mainObject);
    v.Field("components", components);
    v.Field("tablePosition", tablePosition);
    v.Field("isOpen", isOpen);
    v.Field("isOccupied", isOccupied);
    v.Field("isPurchased", isPurchased);
}

}  // namespace game
