#pragma once
// What a kind of character is made of: its slots (back to front), the skins that fill them and
// the animations it can play. Shared by every character of that kind.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace eng {

class SkeletonData {
  public:
    struct Slot {
        std::string name;
        std::string role;  // how the motions move it: "shadow", "legs", "body" or "head"
        Vec2 position;     // from the character's feet, at scale 1
        Vec2 size;         // drawn size; zero: the sprite's own size
    };
    struct Animation {
        std::string name;
        float duration = 1;  // seconds of one loop
        std::string motion;  // "idle", "walk", "walk_back", "cooking" or "still"
    };

    std::string name;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    int FindSlot(std::string_view slotName) const;  // -1 when absent

    // {"slots":[{"name","role","pos","size"}],
    // "skins":{"name":[{"slot","sprite","back","offset"}]},
    //  "animations":{"name":{"duration","motion"}}}; empty with `error` set when malformed.
    static std::optional<SkeletonData> FromJson(std::string name, const nlohmann::json& j,
                                                std::string& error);
};

}  // namespace eng
