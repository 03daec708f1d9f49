// The game's entry point: the desktop window by default, or headless runs for tests, benchmarks
// and simulation.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/GameRegistration.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/text/Culture.h"
#ifdef RESTAURANT_HAS_SDL
#include "engine/backend/sdl/SdlFrontEnd.h"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: restaurant [options]\n"
    "  --headless            run without a window\n"
    "  --frames N            run N frames, then quit (headless and screenshot runs)\n"
    "  --scene NAME          open this scene first (default InitialLoadingScene)\n"
    "  --data-dir DIR        keep the save file and preferences in DIR\n"
    "  --seed N              seed of the random generator (headless)\n"
    "  --screenshot FILE     run the frames offscreen and write the last one as PNG\n"
    "  --quiet               do not echo the log to the console\n"
    "  --help                show this text\n";

struct Options {
    bool headless = false;
    int frames = -1;
    std::string scene = "InitialLoadingScene";
    std::string dataDir;
    std::string screenshot;
    unsigned seed = 12345;
    bool quiet = false;
};

bool ParseInt(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (!end || *end != '\0' || end == text || v < min || v > max) return false;
    out = v;
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "restaurant: %s\n%s", message.c_str(), kUsage);
    return 2;
}

int RunHeadless(const Options& o) {
    eng::HeadlessOptions ho;
    ho.dataDir = o.dataDir;
    ho.seed = o.seed;
    eng::HeadlessRunner runner(ho);
    if (!runner.LoadScene(o.scene)) return 1;
    int frames = o.frames < 0 ? 600 : o.frames;
    for (int i = 0; i < frames && !runner.engine().quitRequested(); ++i) runner.Step();
    runner.engine().Quit();
    std::printf("Ran %d frames of '%s' headless (%.1f s of game time).\n", frames,
                eng::SceneManager::ActiveSceneName().c_str(), frames * runner.step());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        long long n = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--frames") {
            const char* v = value("frames");
            if (!v || !ParseInt(v, 0, 100000000, n))
                return Fail("--frames needs a number of frames");
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            const char* v = value("seed");
            if (!v || !ParseInt(v, 0, 4294967295LL, n)) return Fail("--seed needs a number");
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--scene") {
            const char* v = value("scene");
            if (!v) return Fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--data-dir") {
            const char* v = value("data-dir");
            if (!v) return Fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--screenshot") {
            const char* v = value("screenshot");
            if (!v) return Fail("--screenshot needs a file name");
            o.screenshot = v;
        } else {
            return Fail("unknown option " + std::string(a));
        }
    }
    if (o.quiet) eng::Debug::SetEchoToStderr(false);
    game::RegisterGameComponents();
    if (!o.dataDir.empty()) eng::DataFolder::Set(o.dataDir);
#ifdef RESTAURANT_HAS_SDL
    if (!o.headless) {
        // The player's own culture writes and reads the stored date-times; headless runs stay
        // on the invariant one so they repeat exactly.
        eng::Culture::SetCurrent(eng::Culture::FromEnvironment());
        eng::SdlOptions so;
        so.scene = o.scene;
        so.frames = o.frames;
        so.screenshot = o.screenshot;
        return eng::RunSdl(so);
    }
#else
    if (!o.headless) std::fputs("This build has no desktop window; running headless.\n", stderr);
#endif
    return RunHeadless(o);
}
