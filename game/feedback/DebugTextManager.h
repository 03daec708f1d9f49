#pragma once
// The scene's one debug text: shows a message or clears it. A second copy in the same scene
// removes its own object.
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace game {

class DebugTextManager : public eng::Behaviour {
  public:
    static inline eng::Ref<DebugTextManager> Instance;

    eng::Ref<eng::Text> debugText;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowMessage(std::string message);
    void ClearMessage();
};

}  // namespace game
