#pragma once
// One dish's upgrade panel: the key that names the dish, the panel, its opening and closing
// sequence, and its widgets.
#include <string>

#include "engine/core/Object.h"
#include "game/kitchen/DishUIInfo.h"

namespace eng {
class FeedbackSequence;
class FieldVisitor;
class GameObject;
}  // namespace eng

namespace game {

struct StationPanelPair {
    std::string stationTag;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::FeedbackSequence> animationPanel;
    DishUIInfo dishUIInfo;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
