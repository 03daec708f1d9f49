#include "engine/core/EngineDefaults.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/ServiceRegistration.h"

namespace eng {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterServiceComponents();
}

void InstallDefaultSystems(Engine& engine) {
    // Exceptions the frame driver catches go to the crash reports, like uncaught ones would.
    engine.onException = [](const std::string& message) { CrashReporter::ReportUncaught(message); };
    InstallServiceSystems(engine);
}

}  // namespace eng
