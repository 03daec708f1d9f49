#pragma once
// The first level's purchase spot of the first dish: using it puts away the hint that points at
// it, then it opens its panel as any spot does.
#include "game/kitchen/ActivateBuyPanel.h"

namespace game {

class TutorialActivateBuyPanel : public ActivateBuyPanel {
  public:
    eng::Ref<eng::GameObject> tutorialIndicator;  // optional

    void Fields(eng::FieldVisitor& v) override;
    void ActivatePanel() override;
};

}  // namespace game
