#pragma once
// One character's body: which part each slot shows (from its skin) and where the parts stand in
// the current frame of its animation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace eng {

struct Sprite;

class Skeleton {
  public:
    struct PosedPart {
        std::string slot;
        std::string spriteName;
        const Sprite* sprite = nullptr;  // null when no sprite has that name
        Vec2 centre;                     // from the character's feet, at scale 1
        Vec2 size;
    };

    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return *data_; }
    // The first skin dresses the slots at once; a later one shows after SetSlotsToSetupPose.
    void SetSkin(const Skin& skin);
    bool SetSkin(std::string_view name);  // a skin of the data; false when it has none so named
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
    // Every slot shows the current skin's part for it, or nothing.
    void SetSlotsToSetupPose();
    const Skin::Part* Attachment(int slot) const;

    // Written by the animation state when it is applied.
    void SetPose(std::vector<PosedPart> parts) { pose_ = std::move(parts); }
    const std::vector<PosedPart>& pose() const { return pose_; }

    int setupPoseCount() const { return setupPoses_; }

  private:
    const SkeletonData* data_;
    std::optional<Skin> skin_;
    std::vector<std::optional<Skin::Part>> attachments_;
    std::vector<PosedPart> pose_;
    int setupPoses_ = 0;
};

}  // namespace eng
