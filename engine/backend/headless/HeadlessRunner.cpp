/*
 * Drives one engine session by direct ticks, with no window between the caller and the engine. The
 * stepping calls tick by the fixed options_.step, apart from StepFrame, and the tap calls all end
 * in TapScreen, which feeds the touch and runs the frames that see it. Restart replaces the
 * session behind engine_, so a reference taken from engine() before it must not be used
 * afterwards.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ScreenPoint.h"
#include "engine/platform/Clock.h"
#include "engine/setup/FrontEndSetup.h"
#include "engine/ui/CameraView.h"

namespace eng {

HeadlessRunner::HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {
    engine_ = FrontEndSetup::StartSession(options_);
}

HeadlessRunner::~HeadlessRunner() { FrontEndSetup::EndSession(engine_, options_); }

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(options_.step);
}

void HeadlessRunner::StepFrame(float dt) { engine_->Tick(dt); }

void HeadlessRunner::StepSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: at 1/60 s a step, 0.11 s is 6.6
    // frames and runs 7, while 0.005 s rounds to 0 and is raised to 1.
    int frames = static_cast<int>(seconds / options_.step + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->Tick(options_.step);
    }
    // The last frame may have met the condition, so it is asked once more; with maxFrames 0 this
    // is the only check.
    return done();
}

bool HeadlessRunner::LoadScene(const std::string& name) { return engine_->LoadSceneNow(name); }

void HeadlessRunner::JumpClock(double seconds) { engine_->AdvanceRealtime(seconds); }

bool HeadlessRunner::Restart(double awaySeconds, const std::string& scene, std::string& error) {
    engine_->Quit();
    // The wall clock goes on from where it stood, plus the time away.
    const DateTime now = Clock::UtcNow();
    FrontEndSetup::EndSession(engine_, options_);
    if (options_.startUtc) options_.startUtc = now.AddSeconds(awaySeconds);
    engine_ = FrontEndSetup::StartSession(options_);
    if (LoadScene(scene)) return true;
    error = "the scene \"" + scene + "\" could not be opened again (see the log)";
    return false;
}

bool HeadlessRunner::TakeScreenshot(const std::string&, std::string& error) {
    error = "a headless run draws nothing";
    return false;
}

void HeadlessRunner::TapScreen(Vec2 screen) {
    InputSystem* input = engine_->GetSystem<InputSystem>();
    if (!input) return;
    input->FeedTouch(0, TouchPhase::Began, screen);
    // The press gets a frame of its own, so the game sees it before the release arrives.
    Step();
    input->FeedTouch(0, TouchPhase::Ended, screen);
    Step();
}

void HeadlessRunner::TapWorld(Vec3 world) {
    TapScreen(CameraView::Main().WorldToScreenPoint(world).xy());
}

bool HeadlessRunner::TapObject(const std::string& path) {
    GameObject* go = engine_->FindByPath(path);
    if (!go) {
        Debug::LogError("No object at '" + path + "' to tap");
        return false;
    }
    TapScreen(ScreenPoint::Of(*go));
    return true;
}

}  // namespace eng
