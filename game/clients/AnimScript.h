#pragma once
// Dresses a character in a random look: one body, one head and one pair of legs picked from its
// skin lists, combined with the character's "default" parts into the skin "custom".
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class AnimScript : public eng::Behaviour {
  public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> bodySkins{"Body/Body1", "Body/Body2"};
    std::vector<std::string> headSkins{"Head/Head1", "Head/Head2", "Head/Head3"};
    std::vector<std::string> legSkins{"Leg/leg1", "Leg/leg2"};

    // The look made by the latest ApplyRandomSkins.
    std::optional<eng::Skin> mixAndMatchSkin;

    // Shows in this very frame. A name the character has no skin for is passed over with a
    // warning, so the character keeps the other parts of its look.
    void ApplyRandomSkins();

    void Fields(eng::FieldVisitor& v) override;
};

}  // namespace game
