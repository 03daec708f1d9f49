#pragma once
// Credits earned diamonds and flies a diamond icon from where they were earned (a dish's place,
// or the finish button) to the diamond counter, whose label follows when the icon arrives.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Camera;
class Canvas;
class FeedbackSequence;
class Transform;
}  // namespace eng

namespace game {

class DiamondManager;
struct Dish;

class DiamondSplashAnimator : public eng::Behaviour {
  public:
    // The icon's size while it flies, relative to its own.
    static constexpr float kIconScale = 0.7108153f;

    // Editor data. Entry i of dishPositions is the start point of dish i of the menu.
    std::vector<eng::Ref<eng::Transform>> dishPositions;
    // A fixed set of icons in the screen canvas, idle while inactive, each with its own flight.
    std::vector<eng::Ref<eng::GameObject>> diamondIcons;
    int32_t countEarnDiamonds = 0;
    eng::Ref<eng::FeedbackSequence> mainDimondPanel;
    eng::Ref<eng::Canvas> screenSpaceCanvas;
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<DiamondManager> diamondManager;
    eng::Ref<eng::AudioSource> takeDiamond;

    void Fields(eng::FieldVisitor& v) override;

    // A star of the named dish: credits countEarnDiamonds and flies from the dish's place.
    void AnimateDiamondFly(const std::string& dishName, const std::vector<Dish>& dishes);
    // A finished level: credits `count` and flies from a world point.
    void GrandDiamonds(int32_t count, eng::Vec3 startPosition);

    // The first idle icon, or none while every icon flies.
    eng::GameObject* FreeIcon() const;

  private:
    // The diamonds are earned whatever the screen can show: they are credited at once, and
    // only the fly waits for a free icon and a place to start from. Without either the label
    // shows the new count straight away.
    void CreditAndFly(int32_t amount, const eng::Vec3* start);
    eng::Vec3 CanvasPointOver(eng::Vec3 world) const;
    eng::Routine Fly(eng::Ref<eng::GameObject> icon, eng::Vec3 start);
};

}  // namespace game
