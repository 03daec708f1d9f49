#include "engine/anim/Skeleton.h"

namespace eng {

Skeleton::Skeleton(const SkeletonData& data) : data_(&data), attachments_(data.slots.size()) {}

void Skeleton::SetSkin(const Skin& skin) {
    bool first = !skin_;
    skin_ = skin;
    if (!first) return;
    for (const Skin::Part& p : skin.parts()) {
        int i = data_->FindSlot(p.slot);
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
    for (size_t i = 0; i < attachments_.size(); ++i) {
        const Skin::Part* p = skin_ ? skin_->Find(data_->slots[i].name) : nullptr;
        if (p)
            attachments_[i] = *p;
        else
            attachments_[i].reset();
    }
}

const Skin::Part* Skeleton::Attachment(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments_.size() ||
        !attachments_[static_cast<size_t>(slot)])
        return nullptr;
    return &*attachments_[static_cast<size_t>(slot)];
}

}  // namespace eng
