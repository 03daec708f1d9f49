/*
 * Hands the button's eight references to the field visitor, each under its member name, and holds
 * no other behaviour.
 */
#include "game/income/BoosterButtonUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A reference left out here would not reach the visitor and would keep its default.
void BoosterButtonUI::Fields(eng::FieldVisitor& v) {
    v.Field("buttonMain", buttonMain);
    v.Field("buttonBuy", buttonBuy);
    v.Field("costText", costText);
    v.Field("boosterImage", boosterImage);
    v.Field("descriptionText", descriptionText);
    v.Field("effectText", effectText);
    v.Field("descriptionTextLocalizer", descriptionTextLocalizer);
    v.Field("effectTextLocalizer", effectTextLocalizer);
}

}  // namespace game
