#pragma once
// The desktop front end: a portrait window, the frame loop at the game's target frame rate,
// window and app events as the application's pause, focus and quit, the mouse (or a real touch
// screen) as the finger, the engine's draw list painted with SDL, and sound through the audio
// device. A screenshot run renders N frames offscreen and writes the last one as a PNG; it
// repeats exactly, like a headless run, and may play a script that takes pictures on the way.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/script/ScriptHost.h"
#include "engine/setup/RunSettings.h"

namespace eng {

class Engine;
class SdlAudioDevice;
class SdlFonts;
class SdlPainter;
class SdlTextMeasure;

struct SdlOptions {
    std::string scene;       // empty: the product's first scene
    int frames = -1;         // -1: until the window is closed
    std::string screenshot;  // a PNG of the last frame; the run goes offscreen, fixed steps
    std::string script;      // a play script for an offscreen run, in place of the frame count
    int width = 540;         // window size (9:16)
    int height = 960;
    bool audio = true;  // offscreen runs never open the audio device
    // No window and fixed frame steps, as a screenshot run has (benchmarks use it without one).
    bool offscreen = false;
    // The run's facts (the platform is always the desktop). The defaults repeat exactly, as an
    // offscreen run should; the window's run passes RunSettings::Window().
    RunSettings run;

    bool runsOffscreen() const { return offscreen || !screenshot.empty(); }
};

class SdlFrontEnd final : public ScriptHost {
  public:
    // Frames per second when the game sets no target.
    static constexpr int kDefaultFrameRate = 60;
    // The longest frame the game is told about: a stall (a dragged window, a slow disk) must not
    // turn into one huge step of game time.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    explicit SdlFrontEnd(SdlOptions options);
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Starts SDL, the window or offscreen surface, the fonts, the engine and the sound. False,
    // with the reason printed, when there is no display or no renderer.
    bool Open();
    // Loads the first scene now; false when it could not be loaded.
    bool LoadScene(const std::string& name);
    // The whole run: frames until quit or the frame count (or the script), then the screenshot.
    // Returns the process exit code.
    int Run();
    // One frame of `dt` seconds: events, the engine's frame (which paints), present.
    void Frame(float dt);

    Engine& engine() override { return *engine_; }

    // For play scripts, offscreen.
    float step() const override { return kScreenshotStep; }
    void Frame() override { Frame(kScreenshotStep); }
    void JumpClock(double seconds) override;
    bool Restart(double awaySeconds, const std::string& scene, std::string& error) override;
    bool CanTakeScreenshots() const override { return options_.runsOffscreen(); }
    bool TakeScreenshot(const std::string& file, std::string& error) override;
    SdlPainter& painter() { return *painter_; }
    SdlAudioDevice* audio() { return audio_.get(); }
    SDL_Renderer* renderer() { return renderer_; }

    // The last painted frame as RGBA rows, top row first.
    const std::vector<uint8_t>& lastFrame() const { return lastFrame_; }
    int lastFrameWidth() const { return lastWidth_; }
    int lastFrameHeight() const { return lastHeight_; }
    bool SaveScreenshot(const std::string& path);

    // Offscreen runs step time in whole frames of this length, so the same run gives the same
    // picture.
    static constexpr float kScreenshotStep = 1.0f / 60.0f;

    // True when the process may open a window: a display is named, or a video driver is chosen.
    static bool HasDisplay();

  private:
    // The engine for one session, with what the desktop adds to it (link opener, data folder,
    // screen size, painting, sound).
    void StartEngine();
    void EndEngine();
    int RunScript();
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void ApplyAppState();
    void FeedMouse(const SDL_Event& e);
    void FeedFinger(const SDL_Event& e);
    void Render();
    void Capture();
    void UpdateScreenSize();
    void ApplySleepSetting();
    int FrameRate() const;

    SdlOptions options_;
    RunSettings settings_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlTextMeasure> measure_;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlAudioDevice> audio_;
    bool running_ = true;
    bool capture_ = false;
    bool paintEveryFrame_ = true;
    bool mouseDown_ = false;
    // What the window manager said, applied once per frame so that a minimise that arrives
    // with its focus loss becomes one pause.
    bool minimized_ = false, focused_ = true;
    bool reportedPaused_ = false, reportedFocused_ = true;
    int sleepSetting_ = 0;
    bool sleepKnown_ = false;
    std::vector<uint8_t> lastFrame_;
    int lastWidth_ = 0, lastHeight_ = 0;
};

// The desktop entry point: opens the window (or the offscreen surface for a screenshot), runs
// the scene and returns the exit code.
int RunSdl(const SdlOptions& options);

}  // namespace eng
