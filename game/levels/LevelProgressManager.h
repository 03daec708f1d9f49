#pragma once
// How far the level is: every dish of the menu at the menu's maximum level and every booster
// bought. Two bars show it; a full level unlocks the finish button, announced once. Pressing it
// finishes the level: the level's diamonds are granted, the level-complete event goes out, the
// next level's fresh save is written, and the level-complete panel follows after a delay that
// grows with the diamonds. Its button opens the loading scene, which opens the next level.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/money/ILevelProgress.h"

namespace eng {
class Button;
class GameObject;
class Slider;
class Transform;
struct Sprite;
}  // namespace eng

namespace game {

class AnalizeFirebase;
class DiamondSplashAnimator;
class MenuManager;
class MultiplicatorManager;

class LevelProgressManager : public ILevelProgress {
  public:
    // The level-complete panel waits 2 s, and 0.1 s more per diamond up to this.
    static constexpr float kPanelDelay = 2.0f;
    static constexpr float kDelayPerDiamond = 0.1f;
    static constexpr float kMaxDiamondDelay = 10.0f;

    // Raised once per scene, when the progress first becomes full.
    static inline eng::Event<> OnFullProgressAchieved;

    // Editor data.
    eng::Ref<MenuManager> menuManager;
    eng::Ref<MultiplicatorManager> multiplicatorManager;
    eng::Ref<eng::Slider> levelProgressSlider;
    eng::Ref<eng::Slider> levelProgressSliderPanel;
    eng::Ref<eng::GameObject> alarmButMap;
    eng::Ref<AnalizeFirebase> analizeFirebase;
    // Its second child is the label with the level's diamond reward.
    eng::Ref<eng::Button> targetButton;
    eng::Ref<eng::GameObject> TutorArrow;  // optional
    eng::Ref<eng::GameObject> TutorFader;
    const eng::Sprite* activeButtonColor = nullptr;
    eng::Ref<eng::GameObject> panelLevels;
    eng::Ref<eng::GameObject> panelCompliteLevels;
    eng::Ref<DiamondSplashAnimator> diamondAnimator;
    eng::Ref<eng::Transform> DiamondSplashPosition;

    // Set at the first full progress; from then on the bars stay as they are.
    bool hasReachedMaxProgress = false;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void UpdateLevelProgress() override;
    // The finish button's press.
    void ActivateFinishLevel();
    eng::Routine FinishLevel(float delay);

    // The diamonds a finish label grants: a decimal 32-bit integer with white space around it and
    // an optional sign; other text, and a count below 0, grant none.
    static int32_t DiamondsOnLabel(const std::string& text);

    int64_t TotalSteps() const;
    int64_t StepsDone() const;

  private:
    void RefreshFinishButton();
    int32_t FinishReward() const;

    uint64_t finishListener_ = 0;
};

}  // namespace game
