/*
 * Exposes the two path ends and the occupied flag under fixed field names.
 */
#include "game/clients/PathBackRound.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void PathBackRound::Fields(eng::FieldVisitor& v) {
    v.Field("pointA", pointA);
    v.Field("pointB", pointB);
    v.Field("isOccupied", isOccupied);
}

}  // namespace game
