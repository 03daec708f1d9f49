#pragma once
// Runs the game without a window: fixed frame steps as fast as the CPU allows, a manual wall
// clock that moves with the frames, a fixed seed and its own data folder. Tests and the
// `--headless` command line drive the game through it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/text/DateTime.h"

namespace eng {

struct HeadlessOptions {
    std::string dataDir;  // empty: keep the current data folder
    uint32_t seed = 12345;
    DateTime startUtc = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    float step = 1.0f / 60.0f;
    WorkerTasks::Mode workers = WorkerTasks::Mode::Threads;
    bool manualClock = true;
};

class HeadlessRunner {
  public:
    explicit HeadlessRunner(HeadlessOptions options = {});
    ~HeadlessRunner();

    Engine& engine() { return *engine_; }
    float step() const { return options_.step; }

    void Step(int frames = 1);
    void StepFrame(float dt);
    void StepSeconds(double seconds);
    // Steps until `done` holds or `maxFrames` passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000);
    // Loads a scene now (not at the end of a frame); false when it could not be loaded.
    bool LoadScene(const std::string& name);
    // Moves the wall clock (and real time) without running frames: a phone left alone.
    void JumpClock(double seconds);

    // A press and release at a screen point (pixels, origin bottom-left), over two frames.
    void TapScreen(Vec2 screen);
    // The same at the screen point where the main camera shows a world point.
    void TapWorld(Vec3 world);
    // The same at the centre of the named object ("Root/Child"), world or interface.
    bool TapObject(const std::string& path);

  private:
    HeadlessOptions options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
