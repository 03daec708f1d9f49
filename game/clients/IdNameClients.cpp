/*
 * Passes a client template's id and kind to the field visitor.
 */
#include "game/clients/IdNameClients.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void IdNameClients::Fields(eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("clientType", clientType);
}

}  // namespace game
