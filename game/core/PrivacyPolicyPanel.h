#pragma once
// The consent panel: its Accept button is usable only while both consent toggles are on.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {
class Toggle;
class Button;
struct Sprite;
}  // namespace eng

namespace game {

class PrivacyPolicyPanel : public eng::Behaviour {
  public:
    eng::Ref<eng::Toggle> toggle1;
    eng::Ref<eng::Toggle> toggle2;
    eng::Ref<eng::Button> acceptButton;
    const eng::Sprite* normalSprite = nullptr;
    const eng::Sprite* disabledSprite = nullptr;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void CheckToggles();

  private:
    uint64_t listener1_ = 0;
    uint64_t listener2_ = 0;
};

}  // namespace game
