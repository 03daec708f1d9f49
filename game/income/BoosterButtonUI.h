#pragma once
// The widgets of one booster button in the shop's list, set on the button template: the shop
// fills them for each booster it offers.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace eng

namespace game {

class BoosterButtonUI : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> buttonMain;
    eng::Ref<eng::Button> buttonBuy;
    eng::Ref<eng::Text> costText;
    eng::Ref<eng::Image> boosterImage;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Text> effectText;
    eng::Ref<eng::LocalizedText> descriptionTextLocalizer;
    eng::Ref<eng::LocalizedText> effectTextLocalizer;

    void Fields(eng::FieldVisitor& v) override;
};

}  // namespace game
