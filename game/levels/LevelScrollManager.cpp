/*
 * Turns the target entry's place among its siblings into a scroll position and hands it to the
 * scroll view; the arithmetic sits in a static function that needs no scene objects.
 */
#include "game/levels/LevelScrollManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void LevelScrollManager::Fields(eng::FieldVisitor& v) {
    v.Field("contentPanel", contentPanel);
    v.Field("scrollRect", scrollRect);
    v.Field("targetObject", targetObject);
}

void LevelScrollManager::FocusOnObject() { CenterItem(); }

float LevelScrollManager::PositionFor(int index, int count, float entryHeight,
                                      float contentHeight) {
    // Neither term has a value then: the first divides by no gap between entries, the second by
    // no height.
    if (count <= 1 || !(contentHeight > 0)) return 1.0f;
    // Index 2 of 5, 100 high in a content of 1000, gives 2/4 + 0.5 * 0.1 = 0.55, so the result is
    // 0.45. Index 4 gives 1.05, which the clamp cuts to 1, the bottom.
    float t = static_cast<float>(index) / static_cast<float>(count - 1) +
              0.5f * (entryHeight / contentHeight);
    // std::clamp would let a NaN through to the scroll view.
    if (!std::isfinite(t)) return 1.0f;
    return 1.0f - std::clamp(t, 0.0f, 1.0f);
}

void LevelScrollManager::CenterItem() {
    if (!contentPanel || !scrollRect || !targetObject) {
        eng::Debug::LogError(
            "LevelScrollManager: the level list's content, scroll view or "
            "entry is not assigned.");
        return;
    }
    const int count = static_cast<int>(contentPanel->childCount());
    // Counted within the target's own parent, so it fits count only for a direct child of
    // contentPanel.
    const int index = targetObject->GetSiblingIndex();
    scrollRect->SetVerticalNormalizedPosition(
        PositionFor(index, count, targetObject->rect().height, contentPanel->rect().height));
}

}  // namespace game
