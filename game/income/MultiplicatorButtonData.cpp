/*
 * Exposes the editor-set part of a booster entry by field name; the bought flag, list position and
 * button references stay out because MultiplicatorManager fills them at run time.
 */
#include "game/income/MultiplicatorButtonData.h"

#include "engine/core/FieldVisitor.h"
#include "game/income/BoosterButtonUI.h"

namespace game {

void MultiplicatorButtonData::Fields(eng::FieldVisitor& v) {
    v.Field("descripyionBooster", descripyionBooster);
    v.Field("cost", cost);
    v.Field("boosterType", boosterType);
    v.Field("boosterSprite", boosterSprite);
    v.Field("descriptionKey", descriptionKey);
    v.Field("effectKey", effectKey);
    v.Field("specificDishName", specificDishName);
    v.Field("universalValueForQuantity", universalValueForQuantity);
}

}  // namespace game
