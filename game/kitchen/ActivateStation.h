#pragma once
// The tap on a station box: the box bursts open with its effect, pulse and sound, fades, and
// 0.3 s later the menu opens the station so chefs can cook there. Tutorials override
// ActivateStationOpen and call this base.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class FeedbackSequence;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace game {

class MenuManager;

class ActivateStation : public eng::Behaviour {
  public:
    eng::Ref<MenuManager> menuManager;
    std::string dishName;
    int id_Station = 0;
    eng::Ref<eng::GameObject> FX;
    const eng::Sprite* spriteOpenBox = nullptr;
    eng::Ref<eng::SpriteRenderer> boxRender;
    eng::Ref<eng::FeedbackSequence> animAlpha;

    virtual void ActivateStationOpen();

    void OnMouseDown() override;
    void Fields(eng::FieldVisitor& v) override;

  private:
    eng::Routine AnimOpenBox();
};

}  // namespace game
