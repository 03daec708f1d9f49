/*
 * Builds and ends a session around one engine. Starting clears old state, applies the run's
 * settings and then creates the engine, so that its constructor and systems meet settings already
 * in force. With a start time given, a callback ties the manual clock to the engine's advance.
 * Ending destroys the engine, clears the engine-wide state and then calls the game's reset.
 */
#include "engine/setup/FrontEndSetup.h"

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/ManualClock.h"
#include "engine/setup/EngineDefaults.h"
#include "engine/setup/EngineState.h"
#include "engine/text/FixedOffsetTimeZone.h"

namespace eng {

std::unique_ptr<Engine> FrontEndSetup::StartSession(const RunSettings& settings) {
    EngineState::ResetSession();
    if (!settings.dataDir.empty()) DataFolder::Set(settings.dataDir);
    Application::SetPlatform(settings.platform);
    Application::SetDebugTools(settings.debugTools);
    AtomicFile::SetDurable(settings.durableWrites);
    if (settings.offline) {
        Http::SetOffline(true);
        Application::SetInternetReachability(NetworkReachability::NotReachable);
    }
    // The mask applies to the machine's number alone and keeps it between 0 and 2147483647, so it
    // fits an int; a given seed such as 12345 passes unmasked.
    const uint32_t seed = settings.seed ? *settings.seed : std::random_device{}() & 0x7FFFFFFF;
    Random::InitState(static_cast<int>(seed));
    if (settings.startUtc) Clock::UseManual(*settings.startUtc);
    if (settings.utcOffsetMinutes)
        TimeZone::SetLocal(std::make_unique<FixedOffsetTimeZone>(*settings.utcOffsetMinutes));

    auto engine = std::make_unique<Engine>(EngineOptions{settings.workers});
    InstallDefaultSystems(*engine);
    engine->profile().SetEnabled(settings.profile);
    // Game time and wall time move together: each frame's step, and each jump, moves the clock.
    if (settings.startUtc)
        engine->onAdvance = [](double dt) {
            if (ManualClock* c = Clock::Manual()) c->Advance(dt);
        };
    return engine;
}

void FrontEndSetup::EndSession(std::unique_ptr<Engine>& engine, const RunSettings& settings) {
    // The engine goes first, so its teardown still finds the session's state.
    engine.reset();
    EngineState::ResetSession();
    if (settings.resetGame) settings.resetGame();
}

}  // namespace eng
