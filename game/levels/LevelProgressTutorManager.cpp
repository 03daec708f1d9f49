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
    v.Field("step1Completed", step1Completed);
    v.Field("step2Completed", step2Completed);
    v.Field("step3Completed", step3Completed);
    v.Field("step4Completed", step4Completed);
    v.Field("step5Completed", step5Completed);
}

void LevelProgressTutorManager::Awake() {
    if (InstanceTutorProgress && InstanceTutorProgress.get() != this) {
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
    if (InstanceTutorProgress.get() == this) InstanceTutorProgress.reset();
}

void LevelProgressTutorManager::LoadProgress() {
    const ProgressTrackingTutorData saved = SaveSystem::LoadGameData().progressTrackingData;
    step1Completed = saved.Step1Completed;
    step2Completed = saved.Step2Completed;
    step3Completed = saved.Step3Completed;
    step4Completed = saved.Step4Completed;
    step5Completed = saved.Step5Completed;
}

void LevelProgressTutorManager::SaveProgress() {
    GameData data = SaveSystem::LoadGameData();
    data.progressTrackingData.Step1Completed = step1Completed;
    data.progressTrackingData.Step2Completed = step2Completed;
    data.progressTrackingData.Step3Completed = step3Completed;
    data.progressTrackingData.Step4Completed = step4Completed;
    data.progressTrackingData.Step5Completed = step5Completed;
    SaveSystem::SaveGameData(data);
}

void LevelProgressTutorManager::SendLogTutorProgress() {
    if (!analizeFirebase) {
        eng::Debug::LogError(
            "LevelProgressTutorManager: analizeFirebase is not assigned; the tutorial progress "
            "is not sent.");
        return;
    }
    analizeFirebase->WalkthroughTutorialLog(step1Completed, step2Completed, step3Completed,
                                            step4Completed, step5Completed);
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
