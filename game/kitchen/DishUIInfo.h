#pragma once
// The widgets of a dish's upgrade panel: its texts, the upgrade button, the badge, the stars and
// the bar of progress towards the next star.
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Button;
class FieldVisitor;
class GameObject;
class Image;
class LocalizedText;
class Slider;
class Text;
}  // namespace eng

namespace game {

struct DishUIInfo {
    eng::Ref<eng::Text> preparationTimeText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> upgradeCostText;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Button> butBuy;
    eng::Ref<eng::GameObject> notificationObject;
    std::vector<eng::Ref<eng::Image>> starImages;
    eng::Ref<eng::Slider> progressSlider;
    eng::Ref<eng::LocalizedText> nameDishTextLocalizer;

    // A panel whose record names no widget at all has no dish information to draw.
    bool IsPresent() const;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
