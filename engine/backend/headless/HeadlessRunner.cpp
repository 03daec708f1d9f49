#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ScreenPoint.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/setup/EngineDefaults.h"
#include "engine/text/Localization.h"
#include "engine/ui/CameraView.h"

namespace eng {

HeadlessRunner::HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    PlayerPrefs::Reset();
    Application::Reset();
    Screen::Reset();
    CrashReporter::Reset();
    Vibrator::Reset();
    Analytics::Reset();
    AtomicFile::SetFailureHook(nullptr);
    Application::SetPlatform(RuntimePlatform::Headless);
    Random::InitState(static_cast<int>(options_.seed));
    if (options_.manualClock) Clock::UseManual(options_.startUtc);
    engine_ = std::make_unique<Engine>(EngineOptions{options_.workers});
    InstallDefaultSystems(*engine_);
    if (options_.manualClock)
        engine_->onAdvance = [](double dt) {
            if (ManualClock* c = Clock::Manual()) c->Advance(dt);
        };
}

HeadlessRunner::~HeadlessRunner() {
    engine_.reset();
    Localization::Reset();
    PlayerPrefs::Reset();
    Clock::Reset();
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(options_.step);
}

void HeadlessRunner::StepFrame(float dt) { engine_->Tick(dt); }

void HeadlessRunner::StepSeconds(double seconds) {
    int frames = static_cast<int>(seconds / options_.step + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->Tick(options_.step);
    }
    return done();
}

bool HeadlessRunner::LoadScene(const std::string& name) { return engine_->LoadSceneNow(name); }

void HeadlessRunner::JumpClock(double seconds) { engine_->AdvanceRealtime(seconds); }

}  // namespace eng

namespace eng {

void HeadlessRunner::TapScreen(Vec2 screen) {
    InputSystem* input = engine_->GetSystem<InputSystem>();
    if (!input) return;
    input->FeedTouch(0, TouchPhase::Began, screen);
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
