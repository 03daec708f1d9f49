/*
 * Writes the application's version into the linked label once at start, and does nothing when no
 * label is linked.
 */
#include "game/core/DisplayVersion.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace game {

void DisplayVersion::Fields(eng::FieldVisitor& v) { v.Field("versionText", versionText); }

void DisplayVersion::Start() {
    if (versionText) versionText->text = "Version: " + eng::Application::version();
}

}  // namespace game
