/*
 * Returns engine-wide state to its start values by calling each owner's own reset. The work has
 * two nested scopes: the full reset begins with the session reset and then clears what that one
 * leaves alone. No state is held here, so process-wide state that is to be covered needs a line in
 * one of the two.
 */
#include "engine/setup/EngineState.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

void EngineState::ResetSession() {
    PlayerPrefs::Reset();
    Application::Reset();
    Screen::Reset();
    CrashReporter::Reset();
    Vibrator::Reset();
    Analytics::Reset();
    Localization::Reset();
    Clock::Reset();
    // These settings are process-wide, so a hook or a lowered durability left behind would reach
    // the next session's writes.
    AtomicFile::SetFailureHook(nullptr);
    AtomicFile::SetDurable(true);
    Http::SetOffline(false);
}

void EngineState::Reset() {
    ResetSession();
    Random::Reset();
    Culture::SetCurrent(Culture::Invariant());
    Debug::ClearRecords();
    SceneManager::ClearRegistered();
    SceneManager::ResetAssetsDir();
    DataFolder::Reset();
    TextMeasure::Install(nullptr);
    // The local services' settings come from the command line and hold for the whole process.
    RewardedAds::ResetSettings();
    NotificationPermission::Reset();
    LocalNotifications::Reset();
}

}  // namespace eng
