/*
 * Builds a combined skin from one random name per list and puts it on the skeleton. Nothing is
 * changed when the animation component, its skeleton or its data is missing.
 */
#include "game/clients/AnimScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void AnimScript::Fields(eng::FieldVisitor& v) {
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("bodySkins", bodySkins);
    v.Field("headSkins", headSkins);
    v.Field("legSkins", legSkins);
}

void AnimScript::ApplyRandomSkins() {
    // The skeleton is looked up at each dressing rather than cached when the object wakes: a
    // pooled copy is dressed before its first activation.
    if (!skeletonAnimation) return;
    eng::Skeleton* skeleton = skeletonAnimation->skeleton();
    const eng::SkeletonData* data = skeletonAnimation->skeletonData();
    if (!skeleton || !data) return;

    // Starts from an empty skin at each call, so a reused character keeps no part of its previous
    // look.
    mixAndMatchSkin = eng::Skin("custom");
    eng::Skin& custom = *mixAndMatchSkin;
    auto pick = [&](const std::vector<std::string>& names) {
        if (names.empty()) return;
        // The list size is the excluded upper end: three head names give index 0, 1 or 2.
        const std::string& name =
            names[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(names.size())))];
        if (const eng::Skin* skin = data->FindSkin(name))
            custom.AddSkin(*skin);
        else
            eng::Debug::LogWarning("Skin not found: " + name + " (on '" + gameObject().Path() +
                                   "')");
    };
    pick(bodySkins);
    pick(headSkins);
    pick(legSkins);
    if (const eng::Skin* base = data->FindSkin("default")) custom.AddSkin(*base);

    // The order matters: the slots are reset after the new skin is set, so they take its parts,
    // and the animation state is applied last, over the reset slots.
    skeleton->SetSkin(custom);
    skeleton->SetSlotsToSetupPose();
    skeletonAnimation->ApplyState();
}

}  // namespace game
