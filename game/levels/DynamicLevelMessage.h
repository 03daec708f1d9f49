#pragma once
// The level messages of a level scene (its intro title, the level-complete lines): each gets its
// level number as the text's first argument when the scene starts, and keeps it through every
// change of language.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/levels/LevelMessageData.h"

namespace game {

class DynamicLevelMessage : public eng::Behaviour {
  public:
    std::vector<LevelMessageData> levelMessages;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    void UpdateLevelMessage(const LevelMessageData& messageData);
};

}  // namespace game
