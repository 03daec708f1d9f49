/*
 * Passes the scene's url field unchanged to the application layer whenever the handler is called.
 */
#include "game/feedback/OpenLinkScript.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Application.h"

namespace game {

void OpenLinkScript::Fields(eng::FieldVisitor& v) { v.Field("url", url); }

void OpenLinkScript::OpenLink() { eng::Application::OpenURL(url); }

}  // namespace game
