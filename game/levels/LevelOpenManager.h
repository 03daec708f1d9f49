#pragma once
// The level intro: a welcome panel shown at every start of a level until the player has dismissed
// it once in that level. Starting a level also ends the level change, so the coins earned from
// here on survive a restart.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class LevelOpenManager : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> levelOpenPanel;
    eng::Ref<eng::Button> butOpenLevel;
    // Whether the intro was already dismissed in this level; always taken from the save at start.
    bool levelOpening = false;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnOpenLevelButtonClicked();

  private:
    uint64_t listener_ = 0;
};

}  // namespace game
