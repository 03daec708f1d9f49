/*
 * Passes each field of one language entry to the visitor under its member name; the struct itself
 * is no Behaviour.
 */
#include "game/feedback/ButtonLanguageData.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonLanguageData::Fields(eng::FieldVisitor& v) {
    v.Field("localeCode", localeCode);
    v.Field("languageButton", languageButton);
    v.Field("checkmarkImage", checkmarkImage);
    v.Field("flagSprite", flagSprite);
    v.Field("displayName", displayName);
}

}  // namespace game
