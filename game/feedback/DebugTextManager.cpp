/*
 * Keeps the first object to wake as the shared Instance and destroys a later one's object; each
 * message replaces the whole text.
 */
#include "game/feedback/DebugTextManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace game {

void DebugTextManager::Fields(eng::FieldVisitor& v) { v.Field("debugText", debugText); }

void DebugTextManager::Awake() {
    if (Instance && Instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void DebugTextManager::OnDestroy() {
    // Only the kept object clears Instance; a duplicate's destruction leaves it alone.
    if (Instance.get() == this) Instance.reset();
}

void DebugTextManager::ShowMessage(std::string message) { debugText->text = std::move(message); }

void DebugTextManager::ClearMessage() { debugText->text = ""; }

}  // namespace game
