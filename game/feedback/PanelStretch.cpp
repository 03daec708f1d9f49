/*
 * Widens the panel a little each frame until it reaches the target width.
 */
#include "game/feedback/PanelStretch.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PanelStretch::Fields(eng::FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("stretchSpeed", stretchSpeed);
    v.Field("targetWidth", targetWidth);
}

void PanelStretch::Start() {
    if (!panel) eng::Debug::LogError("PanelStretch: the panel to stretch is not assigned.");
}

void PanelStretch::Update() {
    eng::RectTransform* rect = panel.get();
    if (!rect) return;
    // The width beyond the anchors; the height stays.
    eng::Vec2 size = rect->sizeDelta;
    if (size.x >= targetWidth) return;
    // Scaled by frame time and capped at the target: at speed 5, a 0.1 s frame takes 499.8 to 500,
    // not 500.3.
    size.x = std::min(size.x + stretchSpeed * eng::Time::deltaTime(), targetWidth);
    rect->sizeDelta = size;
}

}  // namespace game
