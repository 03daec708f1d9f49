/*
 * Sets the target frame rate once at start and switches the screen's sleep setting as the
 * application starts, pauses, resumes and quits.
 */
#include "game/feedback/MaxFrameRate.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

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
