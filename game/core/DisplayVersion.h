#pragma once
// The version label of the loading scene.
#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace game {

class DisplayVersion : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> versionText;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
