#pragma once
// One character's body: which part each slot shows (from its skin) and where the parts stand in
// the current frame of its animation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CharacterMotion.h"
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

    // Poses the parts for `motion` at these waves, in place (the animation state applies it). The
    // parts' names, pictures and roles are worked out again only when the slots' parts change,
    // the character turns its back or turns round, or sprite names were added.
    void Pose(CharacterMotion::Motion motion, const CharacterMotion::Waves& waves);
    const std::vector<PosedPart>& pose() const { return pose_; }

    int setupPoseCount() const { return setupPoses_; }

  private:
    // What stays the same from frame to frame of one part of the pose.
    struct PartSource {
        Vec2 place;  // the slot's place plus the part's offset
        Vec2 size;   // before the motion scales it
        CharacterMotion::Role role;
    };
    void Dress(bool back);

    const SkeletonData* data_;
    std::optional<Skin> skin_;
    std::vector<std::optional<Skin::Part>> attachments_;
    std::vector<PosedPart> pose_;
    std::vector<PartSource> sources_;  // one per part of the pose
    bool dressed_ = false;             // pose_ and sources_ show the current attachments
    bool dressedBack_ = false;
    uint64_t dressedSpriteNames_ = 0;
    int setupPoses_ = 0;
};

}  // namespace eng
