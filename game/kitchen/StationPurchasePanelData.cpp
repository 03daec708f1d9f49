/*
 * Passes the data of one dish on sale to the field visitor, under the member names. The header
 * only forward-declares the widget types; their full definitions are included here, where the
 * fields are visited.
 */
#include "game/kitchen/StationPurchasePanelData.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void StationPurchasePanelData::Fields(eng::FieldVisitor& v) {
    v.Field("stationName", stationName);
    v.Field("panel", panel);
    v.Field("stationImage", stationImage);
    v.Field("purchaseCostText", purchaseCostText);
    v.Field("butBuy", butBuy);
    v.Field("notificationObjectPurchase", notificationObjectPurchase);
    v.Field("purchaseCost", purchaseCost);
    v.Field("nameBuyDishTextLocalizer", nameBuyDishTextLocalizer);
    v.Field("placeActivePurchasePanel", placeActivePurchasePanel);
    v.Field("cookingStation", cookingStation);
    v.Field("animationPanelBuy", animationPanelBuy);
}

}  // namespace game
