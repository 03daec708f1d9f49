#include "engine/backend/sdl/SdlFrontEnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/script/ScriptRunner.h"
#include "engine/backend/sdl/PngWriter.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/setup/FrontEndSetup.h"
#include "engine/ui/Camera.h"
#include "engine/ui/DrawList.h"

namespace eng {

namespace {

std::string OtherWays() {
    const std::string app = Application::identity().name;
    return "Run headless with '" + app +
           " --headless --frames 600', or take a picture offscreen with '" + app +
           " --screenshot out.png --frames 60'.";
}

std::string NoDisplay() { return "No display found. " + OtherWays(); }

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

constexpr int kScreenshotDefaultFrames = 60;

// Drivers that draw nowhere a person could see.
bool WindowDriver(const char* driver) {
    const std::string_view d = driver ? driver : "";
    return !d.empty() && d != "offscreen" && d != "dummy";
}

// Touch screens report fingers by device ids; the game wants small ones, and the mouse is 0.
std::map<SDL_FingerID, int>& FingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(SdlOptions options) : options_(std::move(options)) {
    settings_ = options_.run;
    settings_.platform = RuntimePlatform::Desktop;
}

SdlFrontEnd::~SdlFrontEnd() {
    if (engine_ && !engine_->quitRequested()) engine_->Quit();
    EndEngine();
    ApplySleepSetting();
    TextMeasure::Install(nullptr);
    measure_.reset();
    painter_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    FingerIds().clear();
}

bool SdlFrontEnd::HasDisplay() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

bool SdlFrontEnd::Open() {
    const bool offscreen = options_.runsOffscreen();
    if (offscreen) {
        // No X server is needed for a picture; a video driver the user chose still wins.
        if (!EnvSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software renderer draws straight into the window's own pixels; without this SDL
        // would load an OpenGL stack just to show a window nobody sees.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", NoDisplay().c_str());
        return false;
    } else if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("WAYLAND_DISPLAY")) {
        // Only X is named: SDL need not try (and complain about) the other systems.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // The mouse is fed as the finger by us; SDL must not also turn it into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "Could not open a window on the display \"%s\" (%s). %s\n",
                     display ? display : "", SDL_GetError(), OtherWays().c_str());
        return false;
    }
    sdlStarted_ = true;
    // With no display to reach, SDL settles for a driver that shows nothing: a window run would
    // then play on unseen and never end. Only a picture is taken that way.
    if (!offscreen && !WindowDriver(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr,
                     "Could not open a window: SDL could start only its \"%s\" video driver, "
                     "which shows nothing. %s\n",
                     SDL_GetCurrentVideoDriver(), OtherWays().c_str());
        return false;
    }

    Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(Application::identity().title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (!window_) {
        std::fprintf(stderr, "Could not open a window (%s). %s\n", SDL_GetError(),
                     NoDisplay().c_str());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // Screenshots use the software renderer: exact, and the same picture on every machine.
    if (!offscreen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::fprintf(stderr, "Could not draw into the window (%s).\n", SDL_GetError());
        return false;
    }

    fonts_ = std::make_unique<SdlFonts>();
    measure_ = std::make_unique<SdlTextMeasure>(*fonts_);
    TextMeasure::Install(measure_.get());
    painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_);

    StartEngine();
    return true;
}

void SdlFrontEnd::StartEngine() {
    const bool offscreen = options_.runsOffscreen();
    engine_ = FrontEndSetup::StartSession(settings_);
    if (offscreen) {
        Application::SetOpenURLHook(
            [](const std::string& url) { Debug::Log("Would open " + url + " in the browser"); });
    } else {
        Application::SetOpenURLHook([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0)
                Debug::LogWarning("Could not open " + url + ": " + SDL_GetError());
        });
    }
    // The desktop's data folder, unless --data-dir (or a test) chose one. The default folder and
    // SDL's preference folder name the same place on Linux; SDL's is the one other desktops use.
    try {
        if (DataFolder::Path() == DataFolder::DefaultPath()) {
            if (char* pref = SDL_GetPrefPath("", Application::identity().name.c_str())) {
                std::string p = pref;
                SDL_free(pref);
                while (p.size() > 1 && p.back() == '/') p.pop_back();
                if (p != DataFolder::DefaultPath()) DataFolder::Set(p);
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The data folder cannot be used: ") + e.what());
    }

    UpdateScreenSize();
    engine_->onRender = [this] {
        if (paintEveryFrame_) Render();
    };
    Assets::LoadDefaults();

    if (options_.audio && !offscreen)
        audio_ = std::make_unique<SdlAudioDevice>(engine_->GetSystem<AudioSystem>());
    ApplySleepSetting();
}

void SdlFrontEnd::EndEngine() {
    if (audio_) audio_->Detach();
    if (engine_) engine_->onRender = nullptr;
    audio_.reset();
    FrontEndSetup::EndSession(engine_, settings_);
}

void SdlFrontEnd::JumpClock(double seconds) { engine_->AdvanceRealtime(seconds); }

bool SdlFrontEnd::Restart(double awaySeconds, const std::string& scene, std::string& error) {
    engine_->Quit();
    // The wall clock goes on from where it stood, plus the time away.
    const DateTime now = Clock::UtcNow();
    EndEngine();
    if (settings_.startUtc) settings_.startUtc = now.AddSeconds(awaySeconds);
    StartEngine();
    if (LoadScene(scene)) return true;
    error = "the scene \"" + scene + "\" could not be opened again (see the log)";
    return false;
}

bool SdlFrontEnd::LoadScene(const std::string& name) {
    if (!engine_) return false;
    return engine_->LoadSceneNow(name);
}

void SdlFrontEnd::UpdateScreenSize() {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

void SdlFrontEnd::ApplySleepSetting() {
    if (!sdlStarted_) return;
    int s = Screen::sleepTimeout();
    if (sleepKnown_ && s == sleepSetting_) return;
    sleepKnown_ = true;
    sleepSetting_ = s;
    // The desktop has no per-app timeout: "never sleep" holds the screen saver off, anything
    // else hands the screen back to the system's own setting.
    if (s == Screen::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int SdlFrontEnd::FrameRate() const {
    int fps = Application::targetFrameRate();
    return fps > 0 ? std::min(fps, 1000) : kDefaultFrameRate;
}

void SdlFrontEnd::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                running_ = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimized_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimized_ = false;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                FeedMouse(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                FeedFinger(e);
                break;
            default:
                break;
        }
    }
}

void SdlFrontEnd::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            // A press that was going on when the window lost the mouse never gets its release.
            if (auto* input = engine_->GetSystem<InputSystem>()) input->CancelAll();
            mouseDown_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            running_ = false;
            break;
        default:
            break;
    }
}

void SdlFrontEnd::ApplyAppState() {
    if (minimized_ && !reportedPaused_) {
        engine_->Pause();  // focus false, then pause true
        reportedPaused_ = true;
        reportedFocused_ = false;
        if (audio_) audio_->SetPaused(true);
    } else if (!minimized_ && reportedPaused_) {
        engine_->Resume();  // pause false, then focus true
        reportedPaused_ = false;
        reportedFocused_ = true;
        if (audio_) audio_->SetPaused(false);
    }
    if (!reportedPaused_ && focused_ != reportedFocused_) {
        engine_->SetFocus(focused_);
        reportedFocused_ = focused_;
    }
}

void SdlFrontEnd::FeedMouse(const SDL_Event& e) {
    auto* input = engine_->GetSystem<InputSystem>();
    if (!input) return;
    int x = 0, y = 0;
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger, fed as itself
        x = e.motion.x;
        y = e.motion.y;
    } else {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        x = e.button.x;
        y = e.button.y;
    }
    // The engine's screen has its origin at the bottom-left pixel.
    Vec2 p{static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)};
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        input->FeedTouch(0, TouchPhase::Began, p);
    } else if (e.type == SDL_MOUSEBUTTONUP) {
        if (!mouseDown_) return;
        mouseDown_ = false;
        input->FeedTouch(0, TouchPhase::Ended, p);
    } else if (mouseDown_) {
        input->FeedTouch(0, TouchPhase::Moved, p);
    } else {
        input->FeedMouseMove(p);
    }
}

void SdlFrontEnd::FeedFinger(const SDL_Event& e) {
    auto* input = engine_->GetSystem<InputSystem>();
    if (!input) return;
    auto& ids = FingerIds();
    auto it = ids.find(e.tfinger.fingerId);
    if (it == ids.end()) {
        if (e.type != SDL_FINGERDOWN) return;
        int next = 1;
        for (auto& [k, v] : ids) next = std::max(next, v + 1);
        it = ids.emplace(e.tfinger.fingerId, next).first;
    }
    Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
           (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
    TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                       : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                : TouchPhase::Moved;
    input->FeedTouch(it->second, phase, p);
    if (phase == TouchPhase::Ended) ids.erase(it);
}

void SdlFrontEnd::Render() {
    const Camera* camera = Camera::main();
    painter_->Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    DrawList list = DrawList::Build(*engine_);
    painter_->Draw(list.items());
    if (capture_) Capture();
}

void SdlFrontEnd::Capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    lastFrame_.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.data(),
                             w * 4) != 0) {
        Debug::LogError(std::string("Could not read the frame back: ") + SDL_GetError());
        lastFrame_.clear();
        return;
    }
    // The back buffer's alpha means nothing on screen; the picture is opaque.
    for (size_t i = 3; i < lastFrame_.size(); i += 4) lastFrame_[i] = 255;
    lastWidth_ = w;
    lastHeight_ = h;
}

void SdlFrontEnd::Frame(float dt) {
    PollEvents();
    ApplyAppState();
    UpdateScreenSize();
    capture_ = capture_ || !options_.screenshot.empty();
    engine_->Tick(dt);
    ApplySleepSetting();
    if (paintEveryFrame_) SDL_RenderPresent(renderer_);
}

bool SdlFrontEnd::TakeScreenshot(const std::string& file, std::string& error) {
    // What the screen shows after the last frame, painted again and read back.
    const bool capturing = capture_;
    capture_ = true;
    Render();
    capture_ = capturing;
    if (lastFrame_.empty()) {
        error = "no frame could be drawn";
        return false;
    }
    // A script names its pictures by where they go; the folder is made for them.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!PngWriter::Write(file, lastWidth_, lastHeight_, lastFrame_.data(), &error)) {
        error = "could not write the screenshot " + file + ": " + error;
        return false;
    }
    return true;
}

int SdlFrontEnd::RunScript() {
    // Nobody watches an offscreen script between its pictures, and painting is most of a frame's
    // cost there; each picture paints the frame it shows.
    paintEveryFrame_ = false;
    ScriptRunner script(*this, options_.script, Application::identity().firstScene, std::cout,
                        std::cerr);
    const int code = script.RunFile(options_.script);
    if (code != 0) return code;
    engine_->Quit();
    ApplySleepSetting();
    std::string scene = SceneManager::ActiveSceneName();
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!TakeScreenshot(options_.screenshot, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("Wrote %s (%dx%d) after %lld frames of play, ending in '%s'.\n",
                    options_.screenshot.c_str(), lastWidth_, lastHeight_, script.framesRun(),
                    scene.c_str());
    } else {
        std::printf("Played %s offscreen: %lld frames, ending in '%s'.\n", options_.script.c_str(),
                    script.framesRun(), scene.c_str());
    }
    return 0;
}

bool SdlFrontEnd::SaveScreenshot(const std::string& path) {
    if (lastFrame_.empty()) {
        std::fprintf(stderr, "No frame was drawn, so no screenshot was written.\n");
        return false;
    }
    std::string error;
    if (!PngWriter::Write(path, lastWidth_, lastHeight_, lastFrame_.data(), &error)) {
        std::fprintf(stderr, "Could not write the screenshot %s: %s\n", path.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

int SdlFrontEnd::Run() {
    if (!options_.script.empty()) return RunScript();
    const bool offscreen = options_.runsOffscreen();
    int frames = options_.frames;
    if (offscreen && frames <= 0) frames = frames == 0 ? 1 : kScreenshotDefaultFrames;
    // A picture run paints only the frame it writes: the frames before it are computed all the
    // same, and painting was nearly all of their cost.
    const bool pictureOnly = !options_.screenshot.empty();
    if (pictureOnly) paintEveryFrame_ = false;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    double last = now();
    double deadline = last;
    int ran = 0;
    for (; running_ && (frames < 0 || ran < frames); ++ran) {
        float dt;
        if (offscreen) {
            dt = kScreenshotStep;
        } else {
            double t = now();
            dt = ran == 0 ? 1.0f / static_cast<float>(FrameRate())
                          : static_cast<float>(std::min<double>(t - last, kMaxFrameTime));
            last = t;
        }
        if (pictureOnly && ran + 1 == frames) paintEveryFrame_ = true;
        Frame(dt);
        if (engine_->quitRequested()) {
            ++ran;
            break;
        }
        if (offscreen) continue;
        // Sleep to the next frame's start; after a long stall start afresh instead of rushing.
        const double period = 1.0 / FrameRate();
        deadline += period;
        double t = now();
        if (t > deadline + period) deadline = t;
        if (minimized_) deadline = std::max(deadline, t + 0.1);  // nobody sees the frames
        while ((t = now()) < deadline) {
            double wait = deadline - t;
            SDL_Delay(wait > 0.002 ? static_cast<Uint32>((wait - 0.001) * 1000) : 0);
        }
    }
    if (!engine_->quitRequested()) engine_->Quit();
    ApplySleepSetting();
    if (options_.screenshot.empty()) return 0;
    if (lastFrame_.empty()) {
        // The game quit before the last frame: the picture is the screen as it was left.
        capture_ = true;
        Render();
    }
    if (!SaveScreenshot(options_.screenshot)) return 1;
    std::printf("Wrote %s (%dx%d) after %d frames of '%s'.\n", options_.screenshot.c_str(),
                lastWidth_, lastHeight_, ran, SceneManager::ActiveSceneName().c_str());
    return 0;
}

int RunSdl(const SdlOptions& options) {
    SdlFrontEnd front(options);
    if (!front.Open()) return 1;
    const std::string scene =
        options.scene.empty() ? Application::identity().firstScene : options.scene;
    if (!front.LoadScene(scene)) {
        std::fprintf(stderr, "The scene '%s' could not be opened (see the log above).\n",
                     scene.c_str());
        return 1;
    }
    const int code = front.Run();
    if (front.engine().profile().enabled())
        std::fputs(front.engine().profile().Table().c_str(), stdout);
    return code;
}

}  // namespace eng
