#include "game/levels/DynamicLevelMessage.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/text/LocalizedText.h"

namespace game {

void DynamicLevelMessage::Fields(eng::FieldVisitor& v) { v.Field("levelMessages", levelMessages); }

void DynamicLevelMessage::Start() {
    for (const LevelMessageData& message : levelMessages) UpdateLevelMessage(message);
}

void DynamicLevelMessage::UpdateLevelMessage(const LevelMessageData& messageData) {
    // The argument stays with the text, so a later change of language writes it again.
    if (auto* text = messageData.localizeEvent.get())
        text->SetArguments({std::to_string(messageData.targetLevel)});
}

}  // namespace game
