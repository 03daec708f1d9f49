#pragma once
// A chef's gift box: a tap opens it with smoke, a pulse and a sound, and a moment later the
// roster brings the box's chef into play where the box stood.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class FeedbackSequence;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace game {

class ChefManager;
class SortingOrderFix;

class GiftBoxClickHandler : public eng::Behaviour {
  public:
    static constexpr float kOpenDelay = 0.3f;

    // Editor data.
    eng::Ref<ChefManager> chefManager;
    eng::Ref<eng::GameObject> TutorArrow;  // the tutorial's pointer, on one box only
    eng::Ref<eng::GameObject> smokeBoom;
    eng::Ref<SortingOrderFix> sortingOrderFix;
    const eng::Sprite* spriteOpenBox = nullptr;
    eng::Ref<eng::SpriteRenderer> boxChefRender;
    eng::Ref<eng::FeedbackSequence> animAlpha;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnMouseDown() override;

  private:
    // Belongs to the box: hiding the box before the delay ends cancels the call.
    eng::Routine AnimOpenChefBox();
};

}  // namespace game
