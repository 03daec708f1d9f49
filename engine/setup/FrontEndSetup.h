#pragma once
// The one way every front end (headless, window, offscreen, and the tests' headless runs) starts
// and ends a session of the game: engine-wide state back to its start, the run's facts applied
// (data folder, platform, seed, wall clock and zone, network), an engine with the default
// systems; at the end, the engine torn down and the session's state, the game's too, cleared.
#include <memory>

#include "engine/setup/RunSettings.h"

namespace eng {

class Engine;

class FrontEndSetup {
  public:
    static std::unique_ptr<Engine> StartSession(const RunSettings& settings);
    // Tears the engine down (the scene's farewells run) and clears what the session left.
    static void EndSession(std::unique_ptr<Engine>& engine, const RunSettings& settings);
};

}  // namespace eng
