/*
 * Searches the current engine for the main camera and derives the screen's aspect ratio.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Screen.h"

namespace eng {

Camera* Camera::main() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : e->FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Kept as the fallback while the loop goes on looking for a tagged camera.
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    // With both sides at least 1, a zero-sized screen gives 1, not a division by zero.
    return static_cast<float>(std::max(1, Screen::width())) /
           static_cast<float>(std::max(1, Screen::height()));
}

void Camera::Fields(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
}

}  // namespace eng
