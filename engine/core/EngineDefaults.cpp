#include "engine/core/EngineDefaults.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
}

void InstallDefaultSystems(Engine& /*engine*/) {}

}  // namespace eng
