#pragma once
// The record of the first level's guided tutorial: which of its five steps the player has done
// in this level. It lives in the save file (a new level starts with none done) and is reported to
// analytics whenever the game pauses or quits on the first level; no behaviour depends on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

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
    // Replaced from the save file when the scene starts.
    bool step1Completed = false;
    bool step2Completed = false;
    bool step3Completed = false;
    bool step4Completed = false;
    bool step5Completed = false;

    bool Step1Completed() const { return step1Completed; }
    void SetStep1Completed(bool v) { step1Completed = v; }
    bool Step2Completed() const { return step2Completed; }
    void SetStep2Completed(bool v) { step2Completed = v; }
    bool Step3Completed() const { return step3Completed; }
    void SetStep3Completed(bool v) { step3Completed = v; }
    bool Step4Completed() const { return step4Completed; }
    void SetStep4Completed(bool v) { step4Completed = v; }
    bool Step5Completed() const { return step5Completed; }
    void SetStep5Completed(bool v) { step5Completed = v; }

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
