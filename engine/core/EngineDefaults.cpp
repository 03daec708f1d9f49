#include "engine/core/EngineDefaults.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/services/CharacterRegistration.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/ServiceRegistration.h"
#include "engine/services/StandInRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace eng {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUiComponents();
    RegisterServiceComponents();
    RegisterCharacterComponents();
    RegisterStandInComponents();
}

void InstallDefaultSystems(Engine& engine) {
    // Exceptions the frame driver catches go to the crash reports, like uncaught ones would.
    engine.onException = [](const std::string& message) { CrashReporter::ReportUncaught(message); };
    InstallUiSystems(engine);  // input first: everything after it reads this frame's input
    InstallServiceSystems(engine);
}

}  // namespace eng
