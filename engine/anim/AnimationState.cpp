#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/CharacterMotion.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Assets.h"

namespace eng {

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
    if (track != 0) return nullptr;
    const SkeletonData::Animation* a = data_->FindAnimation(name);
    if (!a) return nullptr;
    track0_ = {a, 0, loop};
    return &track0_;
}

AnimationState::TrackEntry* AnimationState::GetCurrent(int track) {
    return track == 0 && track0_.animation ? &track0_ : nullptr;
}

const AnimationState::TrackEntry* AnimationState::GetCurrent(int track) const {
    return track == 0 && track0_.animation ? &track0_ : nullptr;
}

void AnimationState::Update(float delta) {
    if (!track0_.animation || !(delta > 0)) return;
    track0_.trackTime += delta;
    if (!track0_.loop && track0_.trackTime > track0_.animation->duration)
        track0_.trackTime = track0_.animation->duration;
}

void AnimationState::Apply(Skeleton& skeleton) {
    ++applies_;
    const SkeletonData& d = skeleton.data();
    std::string_view motion =
        track0_.animation ? std::string_view(track0_.animation->motion) : "still";
    float phase = 0;
    if (track0_.animation) {
        float t = track0_.trackTime / track0_.animation->duration;
        phase = track0_.loop ? t - std::floor(t) : std::fmin(t, 1.0f);
    }
    bool back = CharacterMotion::ShowsBack(motion);
    std::vector<Skeleton::PosedPart> parts;
    parts.reserve(d.slots.size());
    for (size_t i = 0; i < d.slots.size(); ++i) {
        const Skin::Part* a = skeleton.Attachment(static_cast<int>(i));
        if (!a) continue;
        const SkeletonData::Slot& slot = d.slots[i];
        Skeleton::PosedPart p;
        p.slot = slot.name;
        p.spriteName = back && !a->backSprite.empty() ? a->backSprite : a->sprite;
        p.sprite = Assets::GetSprite(p.spriteName);
        CharacterMotion::Offset o = CharacterMotion::Evaluate(motion, slot.role, phase);
        p.centre = slot.position + a->offset + o.move;
        Vec2 size =
            slot.size.x > 0 && slot.size.y > 0 ? slot.size : (p.sprite ? p.sprite->size : Vec2{});
        p.size = {size.x * o.scale.x, size.y * o.scale.y};
        parts.push_back(std::move(p));
    }
    skeleton.SetPose(std::move(parts));
}

}  // namespace eng
