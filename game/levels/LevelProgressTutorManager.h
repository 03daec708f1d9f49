#pragma once
// The record of the first level's guided tutorial: which of its five steps the player has done
// in this level. It lives in the save file (a new level starts with none done) and is reported to
// analytics whenever the game pauses or quits on the first level; no behaviour depends on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/ProgressTrackingTutorData.h"

namespace game {

class AnalizeFirebase;
class MenuManager;

class LevelProgressTutorManager : public eng::Behaviour {
  public:
    // The level folder whose pauses and quits report the record.
    static constexpr const char* kTutorialLevel = "level_1";

    // The scene's record; a second one in the same scene removes itself.
    static inline eng::Ref<LevelProgressTutorManager> InstanceTutorProgress;

    // Editor data.
    eng::Ref<AnalizeFirebase> analizeFirebase;
    eng::Ref<MenuManager> menuManager;
    // Replaced from the save file when the scene starts; the save keeps the same record.
    ProgressTrackingTutorData progress;

    bool Step1Completed() const { return progress.Step1Completed; }
    void SetStep1Completed(bool v) { progress.Step1Completed = v; }
    bool Step2Completed() const { return progress.Step2Completed; }
    void SetStep2Completed(bool v) { progress.Step2Completed = v; }
    bool Step3Completed() const { return progress.Step3Completed; }
    void SetStep3Completed(bool v) { progress.Step3Completed = v; }
    bool Step4Completed() const { return progress.Step4Completed; }
    void SetStep4Completed(bool v) { progress.Step4Completed = v; }
    bool Step5Completed() const { return progress.Step5Completed; }
    void SetStep5Completed(bool v) { progress.Step5Completed = v; }

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SaveProgress();
    void LoadProgress();
    void SendLogTutorProgress();

  private:
    void ReportOnTutorialLevel();
    bool duplicate_ = false;
};

}  // namespace game
