// The game's entry point: the desktop window by default, or headless runs for tests, benchmarks
// and simulation, and play scripts for both headless and offscreen runs.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameRegistration.h"
#include "app/LocalServiceOptions.h"
#include "app/Product.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/script/ScriptRunner.h"
#include "engine/backend/script/WaitingPanel.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LogFile.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#ifdef RESTAURANT_HAS_SDL
#include "engine/backend/sdl/SdlFrontEnd.h"
#endif

namespace {

// The usage text comes in two parts so that PrintUsage can put the local services' options between
// them.
constexpr const char* kUsage =
    "Usage: restaurant [options]\n"
    "  --headless            run without a window\n"
    "  --frames N            run N frames, then quit (headless and screenshot runs)\n"
    "  --scene NAME          open this scene first (default InitialLoadingScene)\n"
    "  --data-dir DIR        keep the save file and preferences in DIR\n"
    "  --assets DIR          the game's assets folder (default: found next to the program)\n"
    "  --screenshot FILE     run the frames offscreen and write the last one as PNG\n"
    "  --script FILE         play the script FILE instead of a number of frames (headless and\n"
    "                        screenshot runs)\n"
    "  --seed N              seed of the random generator (headless and screenshot runs)\n"
    "  --start-time TIME     the wall clock's start, ISO 8601 UTC such as 2026-05-01T12:00:00Z\n"
    "                        (headless and screenshot runs)\n"
    "  --time-zone +HH:MM    the local zone's offset from UTC (default UTC; headless and\n"
    "                        screenshot runs)\n"
    "  --durable-saves       make each save reach the disk before it counts, as the window\n"
    "                        always does (headless and screenshot runs skip the syncs)\n"
    "  --profile             time each stage of every frame; print the mean and worst at exit\n";
// After the local services' options.
constexpr const char* kUsageEnd =
    "  --debug               show the developer's tools in the game (the money panel)\n"
    "  --verbose             show every log line on the console, not only warnings and errors\n"
    "  --quiet               do not echo the log to the console (the data folder's game.log\n"
    "                        still has every line)\n"
    "  --help                show this text\n"
    "A script stops with exit code 2 at a line that cannot run, and 3 at a failed expect.\n"
    "A data folder that cannot be written, or a window that cannot be opened, exits with 1.\n";

// The command line as parsed, before any of it takes effect. A negative frames means that --frames
// was not given, so an explicit 0 stays distinct. The two optionals likewise tell a missing start
// time or zone from one that was stated.
struct Options {
    bool headless = false;
    int frames = -1;
    std::string scene;
    std::string dataDir;
    std::string assets;
    std::string screenshot;
    std::string script;
    unsigned seed = 12345;
    std::optional<eng::DateTime> startUtc;
    std::optional<int> utcOffsetMinutes;
    bool durableSaves = false;
    bool profile = false;
    bool quiet = false;
    bool verbose = false;
    bool debug = false;
};

// Accepts a decimal number only when it fills the whole text and lies within min and max;
// otherwise out keeps its old value.
bool ParseInt(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    // Text such as "12x" stops at the x, and an empty text leaves end at its start. A number too
    // large for long long comes back clamped to the type's limit, which the range check then
    // refuses for the ranges used here.
    if (!end || *end != '\0' || end == text || v < min || v > max) return false;
    out = v;
    return true;
}

// ISO 8601 only ("2026-05-01T12:00:00Z"; a time without a zone mark is UTC too).
std::optional<eng::DateTime> ParseStartTime(std::string_view text) {
    // A date alone, such as 2026-05-01, is refused here, before the parser can take it.
    if (text.find('T') == std::string_view::npos) return std::nullopt;
    auto t = eng::DateTime::TryParse(text, eng::Culture::Invariant());
    if (!t) return std::nullopt;
    return eng::DateTime(t->ToUniversalTime().Ticks(), eng::DateTimeKind::Utc);
}

// "+HH:MM" or "-HH:MM" (up to 14 hours), or "UTC".
std::optional<int> ParseZone(std::string_view text) {
    if (text == "UTC" || text == "Z") return 0;
    // The length is tested first, so the fixed positions read here and below exist. Hours need
    // both digits: "+3:00" has five characters and is refused.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return std::nullopt;
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (!digit(1) || !digit(2) || !digit(4) || !digit(5)) return std::nullopt;
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // The limit counts the minutes too: +14:00 gives 840 and passes, +14:01 gives 841 and does
    // not.
    if (minutes >= 60 || hours * 60 + minutes > 14 * 60) return std::nullopt;
    // The sign applies to the whole sum, so -05:30 becomes -330, not -270.
    return (text[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
}

// The stream is a parameter because --help writes to standard output, while a refused command line
// writes to standard error.
void PrintUsage(std::FILE* to) {
    std::fputs(kUsage, to);
    std::fputs(game::LocalServiceOptions::kUsage, to);
    std::fputs(kUsageEnd, to);
}

// Returns the exit code for a refused command line, so that main can report and leave in one
// statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "restaurant: %s\n", message.c_str());
    PrintUsage(stderr);
    return 2;
}

// Headless and offscreen runs repeat exactly: this seed, wall clock and zone, worker tasks
// finished between frames, and no network.
eng::RunSettings RepeatableRun(const Options& o) {
    eng::RunSettings s;
    s.dataDir = o.dataDir;
    s.seed = o.seed;
    // Without --start-time the engine's own default for the run settings stays in place.
    if (o.startUtc) s.startUtc = o.startUtc;
    // A missing zone means UTC rather than the machine's zone, so the same run gives the same
    // local times everywhere.
    s.utcOffsetMinutes = o.utcOffsetMinutes.value_or(0);
    s.debugTools = o.debug;
    s.durableWrites = o.durableSaves;
    s.profile = o.profile;
    s.resetGame = game::ResetGameStatics;
    return s;
}

// Where a run ended: the scene, and the panel that waits for a tap when one covers the screen
// (a fresh data folder stops at the consent form until a script answers it).
std::string WhereItStopped() {
    std::string where = "'" + eng::SceneManager::ActiveSceneName() + "'";
    // Find gives null when no panel waits, and the scene's name then stands alone.
    if (eng::GameObject* panel = eng::WaitingPanel::Find())
        where += ", waiting for a tap on " + panel->Path() + " (a --script can give it)";
    return where;
}

// The data folder is written before anything else happens: a folder that cannot be written
// ends the run here instead of failing every save.
bool OpenDataFolder(eng::LogFile& log) {
    // Both steps report by text, with an empty one for success. The log is opened only after the
    // folder passed its check, and the first error is the one printed.
    std::string error = eng::DataFolder::CheckWritable();
    if (error.empty()) error = log.Open(eng::DataFolder::Path());
    if (error.empty()) return true;
    std::fprintf(stderr, "restaurant: %s\n", error.c_str());
    return false;
}

void PrintProfile(const eng::Engine& engine) {
    if (engine.profile().enabled()) std::fputs(engine.profile().Table().c_str(), stdout);
}

// Loads the first scene, then either plays the script or steps a number of frames. Returns 1 when
// the scene does not load, the script's own code when it stops early, and 0 otherwise.
int RunHeadless(const Options& o) {
    eng::HeadlessOptions ho;
    // Assigns just the base part of the options; the fields that belong to HeadlessOptions itself
    // keep their defaults.
    static_cast<eng::RunSettings&>(ho) = RepeatableRun(o);
    eng::HeadlessRunner runner(ho);
    // The default comes from the installed identity, so InstallProduct must have run before this.
    const std::string scene = o.scene.empty() ? eng::Application::identity().firstScene : o.scene;
    if (!runner.LoadScene(scene)) return 1;
    if (!o.script.empty()) {
        eng::ScriptRunner script(runner, o.script, eng::Application::identity().firstScene,
                                 std::cout, std::cerr);
        // A script that stops with a code leaves at once, without the profile table or the closing
        // line.
        if (int code = script.RunFile(o.script); code != 0) return code;
        runner.engine().Quit();
        PrintProfile(runner.engine());
        std::printf("Played %s headless: %lld frames (%.1f s of game time), ending in %s.\n",
                    o.script.c_str(), script.framesRun(),
                    static_cast<double>(script.framesRun()) * runner.step(),
                    WhereItStopped().c_str());
        return 0;
    }
    // Without --frames the run lasts 600 frames, while --frames 0 loads the scene and steps none.
    // The loop also ends as soon as the game asks to quit.
    int frames = o.frames < 0 ? 600 : o.frames;
    for (int i = 0; i < frames && !runner.engine().quitRequested(); ++i) runner.Step();
    runner.engine().Quit();
    std::printf("Ran %d frames headless (%.1f s of game time), ending in %s.\n", frames,
                frames * runner.step(), WhereItStopped().c_str());
    PrintProfile(runner.engine());
    return 0;
}

}  // namespace

// Parses the whole command line, checks the options against each other, sets up the engine and
// then starts one run. Options act after the loop, apart from --help, so their order on the
// command line does not matter. A refused command line or missing assets folder exits with 2, and
// a data folder that cannot be written with 1.
int main(int argc, char** argv) {
    Options o;
    game::LocalServiceOptions services;
    bool repeatableOnly = false;  // an option that only a headless or offscreen run takes
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the value, and gives null when the option is the last argument. The next
        // argument is taken as it stands, even with a leading dash, which --time-zone -05:30
        // needs.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long n = 0;
        std::string serviceError;
        // On true, i already stands on the value and the loop's own step moves past it. On false,
        // the error text decides between stopping and trying the options below.
        if (services.Take(argc, argv, i, serviceError)) continue;
        if (!serviceError.empty()) return Fail(serviceError);
        if (a == "--help" || a == "-h") {
            PrintUsage(stdout);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--durable-saves") {
            o.durableSaves = true;
        } else if (a == "--profile") {
            o.profile = true;
        } else if (a == "--frames") {
            const char* v = value();
            // The upper bound keeps the number within an int, so the cast below loses nothing.
            if (!v || !ParseInt(v, 0, 100000000, n))
                return Fail("--frames needs a number of frames");
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            const char* v = value();
            // The bound is the largest 32-bit unsigned value.
            if (!v || !ParseInt(v, 0, 4294967295LL, n)) return Fail("--seed needs a number");
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--scene") {
            const char* v = value();
            if (!v) return Fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return Fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--assets") {
            const char* v = value();
            if (!v) return Fail("--assets needs a folder");
            o.assets = v;
        } else if (a == "--screenshot") {
            const char* v = value();
            if (!v) return Fail("--screenshot needs a file name");
            o.screenshot = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return Fail("--script needs a script file");
            o.script = v;
            repeatableOnly = true;
        } else if (a == "--start-time") {
            const char* v = value();
            // The missing value is tested first, so the parser does not see null; the assignment
            // then tests as false when the text did not parse.
            if (!v || !(o.startUtc = ParseStartTime(v)))
                return Fail("--start-time needs an ISO 8601 time such as 2026-05-01T12:00:00Z");
            repeatableOnly = true;
        } else if (a == "--time-zone") {
            const char* v = value();
            // The test asks whether the optional holds a value, not whether it is zero, so +00:00
            // is accepted.
            if (!v || !(o.utcOffsetMinutes = ParseZone(v)))
                return Fail("--time-zone needs an offset such as +03:00 or -05:30");
            repeatableOnly = true;
        } else {
            return Fail("unknown option " + std::string(a));
        }
    }
    // With both --headless and --screenshot given, the run counts as headless.
    const bool offscreen = !o.headless && !o.screenshot.empty();
    // Tested after the loop, since --headless may follow the option that needs it.
    if (repeatableOnly && !o.headless && !offscreen)
        return Fail("--script, --start-time and --time-zone need --headless or --screenshot");
    if (!o.script.empty() && o.frames >= 0)
        return Fail("--frames and --script do not go together: the script says how long to play");
    if (o.quiet) eng::Debug::SetEchoToStderr(false);
    if (!o.assets.empty()) eng::SceneManager::SetAssetsDir(o.assets);
    if (!eng::AssetsFolder::Holds(eng::SceneManager::AssetsDir()))
        return Fail(o.assets.empty()
                        ? "no assets folder next to the program; give one with --assets"
                        : "no assets folder at " + o.assets);
    if (o.verbose) eng::Debug::SetConsoleLevel(eng::LogLevel::Info);
    // The identity holds the data folder's name and the first scene, so it is installed before the
    // folder is opened and before any run starts.
    game::InstallProduct();
    game::RegisterGameComponents();
    // Must come before OpenDataFolder, which checks this folder and puts the log in it.
    if (!o.dataDir.empty()) eng::DataFolder::Set(o.dataDir);
    // Lives in main's own scope, so it outlasts the run, which is started from a return statement
    // below.
    eng::LogFile log;
    if (!OpenDataFolder(log)) return 1;
#ifdef RESTAURANT_HAS_SDL
    services.Apply(!o.headless);  // a drawn run asks the player for the permission
    if (!o.headless) {
        eng::SdlOptions so;
        so.scene = o.scene;
        so.frames = o.frames;
        so.screenshot = o.screenshot;
        so.script = o.script;
        if (offscreen) {
            so.run = RepeatableRun(o);
        } else {
            // The player's own culture writes and reads the stored date-times; the other runs
            // stay on the invariant one so they repeat exactly.
            eng::Culture::SetCurrent(eng::Culture::FromEnvironment());
            // The window starts from its own settings and takes over just the data folder, the
            // developer's tools, the profile and the reset. The seed and --durable-saves do not
            // reach it.
            so.run = eng::RunSettings::Window();
            so.run.dataDir = o.dataDir;
            so.run.debugTools = o.debug;
            so.run.profile = o.profile;
            so.run.resetGame = game::ResetGameStatics;
        }
        return eng::RunSdl(so);
    }
#else
    // Nothing is drawn in this build, so the permission is denied unless the command line gave
    // another answer.
    services.Apply(false);
    if (!o.headless) {
        if (!o.screenshot.empty()) return Fail("this build has no renderer for --screenshot");
        std::fputs("This build has no desktop window; running headless.\n", stderr);
    }
#endif
    // Reached with --headless, and in a build without SDL also by a run that asked for the window.
    return RunHeadless(o);
}
