#pragma once
// A character drawn from parts: it holds the character's skeleton (which part each slot shows)
// and its animation state (one looping track), moves the animation on with the frame time and
// draws the posed parts, mirrored by a negative x scale of its object. Headless runs keep the same
// state, so tests can read the current animation, skin, facing and parts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Renderer.h"

namespace eng {

class SkeletonAnimation : public Renderer {
  public:
    // Editor data.
    std::string skeletonDataName;  // a kind of assets/skeletons.json
    std::string initialSkinName = "default";
    std::string animationName = "idle";  // played from the start, looping as `loop` says
    bool loop = true;
    float timeScale = 1;  // animation seconds per game second

    // Null when the kind is unknown (logged once).
    const SkeletonData* skeletonData();
    Skeleton* skeleton();
    AnimationState* state();

    bool HasAnimation(std::string_view name);
    // The animation on track 0, or empty.
    std::string AnimationName();
    float AnimationTime();
    bool AnimationLoops();
    // Starts the named animation on track 0; false when the kind has none so named.
    bool SetAnimation(std::string_view name, bool loopIt);
    // Poses the parts for the current animation time now, so a change shows in this frame.
    void ApplyState();

    // +1 facing right, -1 mirrored (the object's world x scale is negative).
    float facing() const;
    const std::vector<Skeleton::PosedPart>& parts();
    // The skin shown, and the skins it was combined from.
    std::string skinName();
    std::vector<std::string> skinParts();

    void Fields(FieldVisitor& v) override;
    void Update() override;
    Rect bounds() const override;
    void AppendDraw(std::vector<DrawItem>& out, const CameraView& view) const override;

  private:
    bool EnsureBuilt();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool missingReported_ = false;
};

}  // namespace eng
