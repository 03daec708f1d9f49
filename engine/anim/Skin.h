#pragma once
// A named set of character parts, one per slot (a head, a body, legs, a hat...). Skins combine:
// adding one skin to another copies its parts in, a part replacing the one in the same slot.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Skin {
  public:
    struct Part {
        std::string slot;
        std::string sprite;      // the picture, by sprite name
        std::string backSprite;  // seen from behind (walking away); empty: the same picture
        Vec2 offset;             // from the slot's place
    };

    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetPart(Part part);
    void AddSkin(const Skin& other);
    const Part* Find(std::string_view slot) const;
    const std::vector<Part>& parts() const { return parts_; }
    // The skins added into this one, in order.
    const std::vector<std::string>& addedSkins() const { return added_; }

  private:
    std::string name_;
    std::vector<Part> parts_;
    std::vector<std::string> added_;
};

}  // namespace eng
