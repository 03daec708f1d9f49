/*
 * Lists the text reference and its level number for whatever visitor is passed in.
 */
#include "game/levels/LevelMessageData.h"

#include "engine/core/FieldVisitor.h"
#include "engine/text/LocalizedText.h"

namespace game {

void LevelMessageData::Fields(eng::FieldVisitor& v) {
    v.Field("localizeEvent", localizeEvent);
    v.Field("targetLevel", targetLevel);
}

}  // namespace game
