#pragma once
// The facts a front end fixes for one run before its engine starts: where the files live, which
// platform the game is told, the seed, the wall clock and zone, how worker tasks run, whether
// the network may be used and whether files are written durably. The defaults are a run that
// repeats exactly (headless, offscreen); the window takes the machine's facts instead.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/WorkerTasks.h"
#include "engine/platform/Application.h"
#include "engine/text/DateTime.h"

namespace eng {

struct RunSettings {
    RuntimePlatform platform = RuntimePlatform::Headless;
    std::string dataDir;                   // empty: the folder chosen before stays
    std::optional<uint32_t> seed = 12345;  // none: a seed from the machine
    // A wall clock that moves only with the frames (and jumps), from this instant; none: the
    // machine's clock.
    std::optional<DateTime> startUtc = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    // The local zone as a fixed offset from UTC; none: the machine's zone.
    std::optional<int> utcOffsetMinutes = 0;
    WorkerTasks::Mode workers = WorkerTasks::Mode::BetweenFrames;
    bool offline = true;      // no request leaves the machine
    bool debugTools = false;  // the developer's tools in the interface (Application::debugTools)
    // Saves and preferences reach the device before they count (fsync), so they survive a power
    // cut; a run whose files need not outlive one (tests, simulations) saves the syncs.
    bool durableWrites = false;
    // The engine times each stage of every frame into its profile (the app prints it at exit).
    bool profile = false;
    // Puts the game's own statics back to their start-up state when a session ends; the app
    // (or the test support) passes the game's reset.
    std::function<void()> resetGame;

    // The window's run: the machine's seed, clock and zone, real worker threads, the network.
    static RunSettings Window() {
        RunSettings s;
        s.platform = RuntimePlatform::Desktop;
        s.seed.reset();
        s.startUtc.reset();
        s.utcOffsetMinutes.reset();
        s.workers = WorkerTasks::Mode::Threads;
        s.offline = false;
        s.durableWrites = true;
        return s;
    }
};

}  // namespace eng
