#pragma once
// Brings the current level's entry of the level list into view when the list opens.
#include "engine/core/Behaviour.h"

namespace eng {
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace game {

class LevelScrollManager : public eng::Behaviour {
  public:
    // Editor data: the list's entries are the children of contentPanel; targetObject is one.
    eng::Ref<eng::RectTransform> contentPanel;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::RectTransform> targetObject;

    void Fields(eng::FieldVisitor& v) override;

    // Bound to the level list's button.
    void FocusOnObject();
    void CenterItem();

    // The scroll view's vertical position (1 the top, 0 the bottom) that shows entry `index` of
    // `count`, for an entry and a content of these heights. A list of one entry, or a content
    // with no height, shows its top.
    static float PositionFor(int index, int count, float entryHeight, float contentHeight);
};

}  // namespace game
