/*
 * Passes the station's three scene references to the field visitor under their member names.
 */
#include "game/kitchen/StationComponents.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void StationComponents::Fields(eng::FieldVisitor& v) {
    v.Field("position", position);
    v.Field("boxObject", boxObject);
    v.Field("stationSpriteObject", stationSpriteObject);
}

}  // namespace game
