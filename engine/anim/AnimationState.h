#pragma once
// What a character is playing: one track (0) holding a named animation, its time and whether it
// loops. Applying it poses the skeleton's parts for that time.
#include <string>
#include <string_view>

#include "engine/anim/CharacterMotion.h"
#include "engine/anim/SkeletonData.h"

namespace eng {

class Skeleton;

class AnimationState {
  public:
    struct TrackEntry {
        const SkeletonData::Animation* animation = nullptr;
        float trackTime = 0;
        bool loop = true;
        const std::string& name() const { return animation->name; }
    };

    explicit AnimationState(const SkeletonData& data) : data_(&data) {}

    // Starts the named animation from its beginning; null (and nothing changes) when the data has
    // no animation so named or the track is not 0.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;

    // Moves the track on by `delta` seconds of animation time.
    void Update(float delta);
    void Apply(Skeleton& skeleton);

    int applyCount() const { return applies_; }

  private:
    const SkeletonData* data_;
    TrackEntry track0_;
    // The motion of the animation last applied, worked out from its name when it changes.
    const SkeletonData::Animation* motionOf_ = nullptr;
    CharacterMotion::Motion motion_ = CharacterMotion::Motion::Still;
    int applies_ = 0;
};

}  // namespace eng
