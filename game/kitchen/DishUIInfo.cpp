/*
 * Decides whether a panel record has anything to draw and hands its widget references to a field
 * visitor.
 */
#include "game/kitchen/DishUIInfo.h"

#include "engine/core/FieldVisitor.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The badge is not part of the test, so a record with only notificationObject counts as absent. A
// star list counts by its size alone, even if its entries are unset, so each image still needs its
// own check.
bool DishUIInfo::IsPresent() const {
    return preparationTimeText || levelText || upgradeCostText || rewardText || butBuy ||
           progressSlider || nameDishTextLocalizer || !starImages.empty();
}

void DishUIInfo::Fields(eng::FieldVisitor& v) {
    v.Field("preparationTimeText", preparationTimeText);
    v.Field("levelText", levelText);
    v.Field("upgradeCostText", upgradeCostText);
    v.Field("rewardText", rewardText);
    v.Field("butBuy", butBuy);
    v.Field("notificationObject", notificationObject);
    v.Field("starImages", starImages);
    v.Field("progressSlider", progressSlider);
    v.Field("nameDishTextLocalizer", nameDishTextLocalizer);
}

}  // namespace game
