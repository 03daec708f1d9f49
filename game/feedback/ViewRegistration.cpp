/*
 * Registers three component types with ComponentRegistry, each under a string equal to its class
 * name.
 */
#include "game/feedback/ViewRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/feedback/DiamondSplashAnimator.h"
#include "game/feedback/Tap_FX.h"
#include "game/feedback/VerticalCameraMover.h"

namespace game {

void RegisterViewComponents() {
    using eng::ComponentRegistry;
    // Scene files refer to these strings, so a renamed class needs its old string kept.
    ComponentRegistry::Register<VerticalCameraMover>("VerticalCameraMover");
    ComponentRegistry::Register<Tap_FX>("Tap_FX");
    ComponentRegistry::Register<DiamondSplashAnimator>("DiamondSplashAnimator");
}

}  // namespace game
