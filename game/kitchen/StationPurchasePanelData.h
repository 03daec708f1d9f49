#pragma once
// One dish on sale: its purchase panel with the widgets it fills, its price, and the purchase
// spot and station group that the purchase swaps.
#include <string>

#include "engine/core/Object.h"
#include "game/money/BigIntegerValue.h"

namespace eng {
class Button;
class FeedbackSequence;
class FieldVisitor;
class GameObject;
class Image;
class LocalizedText;
class Text;
}  // namespace eng

namespace game {

struct StationPurchasePanelData {
    std::string stationName;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Image> stationImage;
    eng::Ref<eng::Text> purchaseCostText;
    eng::Ref<eng::Button> butBuy;
    eng::Ref<eng::GameObject> notificationObjectPurchase;
    BigIntegerValue purchaseCost;
    eng::Ref<eng::LocalizedText> nameBuyDishTextLocalizer;
    eng::Ref<eng::GameObject> placeActivePurchasePanel;
    eng::Ref<eng::GameObject> cookingStation;
    eng::Ref<eng::FeedbackSequence> animationPanelBuy;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
