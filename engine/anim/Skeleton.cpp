/*
 * Dresses a character's slots from its skin and places the parts for each frame. The slow work,
 * finding sprites, sizes and roles, is done in Dress and kept in two parallel lists; Pose then
 * only adds the motion's offsets. Whatever changes attachments_ must clear dressed_, or Pose goes
 * on showing the old parts.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Assets.h"

namespace eng {

// One attachment per slot, at the same index. The data is held by pointer and has to outlive the
// skeleton.
Skeleton::Skeleton(const SkeletonData& data) : data_(&data), attachments_(data.slots.size()) {}

void Skeleton::SetSkin(const Skin& skin) {
    bool first = !skin_;
    skin_ = skin;
    if (!first) return;
    dressed_ = false;
    for (const Skin::Part& p : skin.parts()) {
        int i = data_->FindSlot(p.slot);
        // Parts for slots the data does not have are left out.
        if (i >= 0) attachments_[static_cast<size_t>(i)] = p;
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* s = data_->FindSkin(name);
    if (!s) return false;
    SetSkin(*s);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    ++setupPoses_;
    dressed_ = false;
    for (size_t i = 0; i < attachments_.size(); ++i) {
        const Skin::Part* p = skin_ ? skin_->Find(data_->slots[i].name) : nullptr;
        if (p)
            attachments_[i] = *p;
        else
            attachments_[i].reset();
    }
}

void Skeleton::Dress(bool back) {
    pose_.clear();
    sources_.clear();
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const Skin::Part* a = Attachment(static_cast<int>(i));
        // Empty slots are skipped, so an index into pose_ is not a slot index; it matches sources_
        // because both grow together.
        if (!a) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        PosedPart p;
        p.slot = slot.name;
        // A part without a back picture keeps showing its front one.
        p.spriteName = back && !a->backSprite.empty() ? a->backSprite : a->sprite;
        p.sprite = Assets::GetSprite(p.spriteName);
        // The slot's size counts only when both sides are positive; otherwise the sprite's is
        // used, or zero when there is no sprite.
        Vec2 size =
            slot.size.x > 0 && slot.size.y > 0 ? slot.size : (p.sprite ? p.sprite->size : Vec2{});
        sources_.push_back({slot.position + a->offset, size, CharacterMotion::RoleOf(slot.role)});
        pose_.push_back(std::move(p));
    }
    dressed_ = true;
    dressedBack_ = back;
    dressedSpriteNames_ = Assets::SpriteNamesVersion();  // after the lookups, which may load them
}

void Skeleton::Pose(CharacterMotion::Motion motion, const CharacterMotion::Waves& waves) {
    const bool back = CharacterMotion::ShowsBack(motion);
    if (!dressed_ || back != dressedBack_ || dressedSpriteNames_ != Assets::SpriteNamesVersion())
        Dress(back);
    for (size_t k = 0; k < pose_.size(); ++k) {
        const PartSource& src = sources_[k];
        CharacterMotion::Offset o = CharacterMotion::Evaluate(motion, src.role, waves);
        // Worked out from the unmoved source each time, so offsets do not add up over frames: a
        // width of 2 at scale 0.88 is 1.76 however often it is posed.
        pose_[k].centre = src.place + o.move;
        pose_[k].size = {src.size.x * o.scale.x, src.size.y * o.scale.y};
    }
}

const Skin::Part* Skeleton::Attachment(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments_.size() ||
        !attachments_[static_cast<size_t>(slot)])
        return nullptr;
    // Points into attachments_, so what it shows changes when the slots are dressed anew.
    return &*attachments_[static_cast<size_t>(slot)];
}

}  // namespace eng
