/*
 * Registers the walking and skeletal animation component types under their scene names, with a
 * static flag that lets the first call do the work and later ones return.
 */
#include "engine/services/CharacterRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/services/PathAgent.h"
#include "engine/services/SkeletonAnimation.h"
#include "engine/services/WalkableGrid.h"

namespace eng {

void RegisterCharacterComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<WalkableGrid>("WalkableGrid");
    ComponentRegistry::Register<PathAgent>("PathAgent");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace eng
