/*
 * Keeps one in-memory copy of the tutorial step flags for the scene and moves it between the save
 * file and analytics. Awake claims the shared instance and Start fills the record from the save;
 * other components then set flags through the instance and call SaveProgress to keep them. Pause
 * and quit go through one check of the current level before anything is sent.
 */
#include "game/levels/LevelProgressTutorManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/MenuManager.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

void LevelProgressTutorManager::Fields(eng::FieldVisitor& v) {
    v.Field("analizeFirebase", analizeFirebase);
    v.Field("menuManager", menuManager);
    v.Field("step1Completed", progress.Step1Completed);
    v.Field("step2Completed", progress.Step2Completed);
    v.Field("step3Completed", progress.Step3Completed);
    v.Field("step4Completed", progress.Step4Completed);
    v.Field("step5Completed", progress.Step5Completed);
}

void LevelProgressTutorManager::Awake() {
    if (InstanceTutorProgress && InstanceTutorProgress.get() != this) {
        // The flag covers the time until the destruction takes effect: Start and the pause and
        // quit reports test it, so a duplicate neither loads nor reports.
        duplicate_ = true;
        eng::Destroy(&gameObject());
        return;
    }
    InstanceTutorProgress = this;
}

void LevelProgressTutorManager::Start() {
    if (duplicate_) return;
    LoadProgress();
}

void LevelProgressTutorManager::OnDestroy() {
    // A duplicate being destroyed must leave the first one's registration in place.
    if (InstanceTutorProgress.get() == this) InstanceTutorProgress.reset();
}

void LevelProgressTutorManager::LoadProgress() {
    progress = SaveSystem::LoadGameData().progressTrackingData;
}

void LevelProgressTutorManager::SaveProgress() {
    // Reads the save again so that only the tutorial record changes; writing a blank GameData
    // would reset the other saved fields. The record has to be loaded before this, as it replaces
    // the saved one whole.
    GameData data = SaveSystem::LoadGameData();
    data.progressTrackingData = progress;
    SaveSystem::SaveGameData(data);
}

void LevelProgressTutorManager::SendLogTutorProgress() {
    if (!analizeFirebase) {
        eng::Debug::LogError(
            "LevelProgressTutorManager: analizeFirebase is not assigned; the tutorial progress "
            "is not sent.");
        return;
    }
    analizeFirebase->WalkthroughTutorialLog(progress.Step1Completed, progress.Step2Completed,
                                            progress.Step3Completed, progress.Step4Completed,
                                            progress.Step5Completed);
}

void LevelProgressTutorManager::ReportOnTutorialLevel() {
    if (duplicate_ || !menuManager) return;
    if (menuManager->GetCurrenLevel() == kTutorialLevel) SendLogTutorProgress();
}

void LevelProgressTutorManager::OnApplicationPause(bool paused) {
    if (paused) ReportOnTutorialLevel();
}

void LevelProgressTutorManager::OnApplicationQuit() { ReportOnTutorialLevel(); }

}  // namespace game
