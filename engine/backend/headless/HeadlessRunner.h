#pragma once
// Runs the game without a window: fixed frame steps as fast as the CPU allows, and by default a
// run that repeats exactly (a wall clock that moves with the frames, a fixed seed and zone,
// worker tasks finished between frames, no network). Tests and the `--headless` command line
// drive the game through it, by hand or by a play script.
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/script/ScriptHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/setup/RunSettings.h"

namespace eng {

struct HeadlessOptions : RunSettings {
    float step = 1.0f / 60.0f;
};

class HeadlessRunner final : public ScriptHost {
  public:
    explicit HeadlessRunner(HeadlessOptions options = {});
    ~HeadlessRunner() override;
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& engine() override { return *engine_; }
    float step() const override { return options_.step; }

    void Step(int frames = 1);
    void StepFrame(float dt);
    void StepSeconds(double seconds);
    // Steps until `done` holds or `maxFrames` passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000);
    // Loads a scene now (not at the end of a frame); false when it could not be loaded.
    bool LoadScene(const std::string& name);
    // Moves the wall clock (and real time) without running frames: a phone left alone.
    void JumpClock(double seconds) override;

    // A press and release at a screen point (pixels, origin bottom-left), over two frames.
    void TapScreen(Vec2 screen);
    // The same at the screen point where the main camera shows a world point.
    void TapWorld(Vec3 world);
    // The same at the centre of the named object ("Root/Child"), world or interface.
    bool TapObject(const std::string& path);

    // For play scripts.
    void Frame() override { Step(); }
    bool Restart(double awaySeconds, const std::string& scene, std::string& error) override;
    bool CanTakeScreenshots() const override { return false; }
    bool TakeScreenshot(const std::string& file, std::string& error) override;

  private:
    HeadlessOptions options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
