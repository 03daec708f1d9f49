/*
 * Holds one entrance's pair of points and exposes both by name.
 */
#include "game/clients/PositionPairClients.h"

#include "engine/core/FieldVisitor.h"

namespace game {

// Takes both references by value and moves them into the fields.
PositionPairClients::PositionPairClients(eng::Ref<eng::Transform> start,
                                         eng::Ref<eng::Transform> end)
    : startPosition(std::move(start)), endPosition(std::move(end)) {}

void PositionPairClients::Fields(eng::FieldVisitor& v) {
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
}

}  // namespace game
