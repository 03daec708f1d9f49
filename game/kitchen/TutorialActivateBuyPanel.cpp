/*
 * Hides the optional hint, then hands over to the base class for the panel itself.
 */
#include "game/kitchen/TutorialActivateBuyPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void TutorialActivateBuyPanel::Fields(eng::FieldVisitor& v) {
    // The base fields must be visited too, or the spot would lose its ordinary settings.
    ActivateBuyPanel::Fields(v);
    v.Field("tutorialIndicator", tutorialIndicator);
}

void TutorialActivateBuyPanel::ActivatePanel() {
    if (tutorialIndicator) tutorialIndicator->SetActive(false);
    ActivateBuyPanel::ActivatePanel();
}

}  // namespace game
