/*
 * Keeps at most one part per slot; combining skins is repeated SetPart, so the skin added last
 * wins a shared slot.
 */
#include "engine/anim/Skin.h"

namespace eng {

void Skin::SetPart(Part part) {
    for (Part& p : parts_)
        if (p.slot == part.slot) {
            p = std::move(part);
            return;
        }
    parts_.push_back(std::move(part));
}

void Skin::AddSkin(const Skin& other) {
    for (const Part& p : other.parts_) SetPart(p);
    // Records only the other skin's own name.
    added_.push_back(other.name_);
}

const Skin::Part* Skin::Find(std::string_view slot) const {
    for (const Part& p : parts_)
        if (p.slot == slot) return &p;
    return nullptr;
}

}  // namespace eng
