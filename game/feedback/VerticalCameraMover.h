#pragma once
// Lets the player drag the main camera up and down with one finger, between two heights, to see
// the parts of the restaurant above and below the view. A drag fast enough to count as a move
// tells the tap effect to stay away from its release.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
struct Touch;
}  // namespace eng

namespace game {

class VerticalCameraMover : public eng::Behaviour {
  public:
    static constexpr float kMovedThreshold = 0.1f;
    static constexpr const char* kUntaggedTag = "Untagged";

    // The current drag moved the camera by more than the threshold in one frame. Shared by the
    // whole game; only the start of a drag clears it.
    static inline bool cameraMoved = false;

    // Editor data.
    float minY = -5;
    float maxY = 5;
    float speed = 0.1f;

    eng::Vec2 touchStart{};
    eng::Ref<eng::Camera> cam;
    bool isDragging = false;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void MoveCamera(float deltaY);
    // Whether an interface element under the point carries the default tag: such elements (the
    // transparent full-screen panels) let a drag start, any other tag blocks it.
    static bool IsPointerOverUntaggedUI(eng::Vec2 position);
    static bool IsPointerOverUntaggedUI(const eng::Touch& touch);
};

}  // namespace game
