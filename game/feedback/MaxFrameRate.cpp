#include "game/feedback/MaxFrameRate.h"

#include "engine/services/Application.h"
#include "engine/services/Screen.h"

namespace game {

void MaxFrameRate::Start() {
    eng::Application::SetTargetFrameRate(kTargetFrameRate);
    eng::Screen::SetSleepTimeout(eng::Screen::NeverSleep);
}

void MaxFrameRate::OnApplicationPause(bool paused) {
    eng::Screen::SetSleepTimeout(paused ? eng::Screen::SystemSetting : eng::Screen::NeverSleep);
}

void MaxFrameRate::OnApplicationQuit() { eng::Screen::SetSleepTimeout(eng::Screen::SystemSetting); }

}  // namespace game
