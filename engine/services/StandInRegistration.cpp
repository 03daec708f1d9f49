/*
 * Registers the analytics settings and the animator by name, once per process, for scenes that
 * refer to them.
 */
#include "engine/services/StandInRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/services/AnalyticsSettings.h"
#include "engine/services/Animator.h"

namespace eng {

void RegisterStandInComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<AnalyticsSettings>("AnalyticsSettings");
    ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace eng
