/*
 * Measures how much of a level has been bought and, when everything has, lets the player finish
 * it. UpdateLevelProgress fills the bars from StepsDone and TotalSteps, and RefreshFinishButton
 * then opens the finish button and raises the full-progress event once. A click runs
 * ActivateFinishLevel, which checks the save, reads the reward from the button's label, writes the
 * next level's save and only then changes the panels. hasReachedMaxProgress latches the full
 * state, so progress is not measured again after that.
 */
#include "game/levels/LevelProgressManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/DiamondSplashAnimator.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/levels/LevelNames.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

void LevelProgressManager::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("multiplicatorManager", multiplicatorManager);
    v.Field("levelProgressSlider", levelProgressSlider);
    v.Field("levelProgressSliderPanel", levelProgressSliderPanel);
    v.Field("alarmButMap", alarmButMap);
    v.Field("analizeFirebase", analizeFirebase);
    v.Field("targetButton", targetButton);
    v.Field("TutorArrow", TutorArrow);
    v.Field("TutorFader", TutorFader);
    v.Field("activeButtonColor", activeButtonColor);
    v.Field("panelLevels", panelLevels);
    v.Field("panelCompliteLevels", panelCompliteLevels);
    v.Field("diamondAnimator", diamondAnimator);
    v.Field("DiamondSplashPosition", DiamondSplashPosition);
}

void LevelProgressManager::Start() {
    if (TutorArrow) {
        TutorArrow->SetActive(false);
        if (TutorFader) TutorFader->SetActive(false);
    }
    if (auto* button = targetButton.get()) {
        // Unusable until RefreshFinishButton finds the level full; a click before that must not
        // finish it.
        button->interactable = false;
        finishListener_ = button->onClick.AddListener([this] { ActivateFinishLevel(); });
    }
}

void LevelProgressManager::OnDestroy() {
    // The button may outlive this component for the rest of the frame.
    if (auto* button = targetButton.get()) button->onClick.RemoveListener(finishListener_);
}

// Dishes start at level 1, so each offers one step fewer than its maximum level. With 4 dishes, a
// maximum of 50 and 10 boosters the total is 4 * 49 + 10 = 206. A manager that is not assigned
// adds nothing.
int64_t LevelProgressManager::TotalSteps() const {
    int64_t total = 0;
    if (const MenuManager* menu = menuManager.get())
        total += static_cast<int64_t>(menu->Dishes().size()) *
                 (static_cast<int64_t>(menu->GetMaxLevelsForStations()) - 1);
    if (MultiplicatorManager* shop = multiplicatorManager.get())
        total += static_cast<int64_t>(shop->GetButtons().size());
    return total;
}

// Counts in the same units as TotalSteps, or the bar could not fill exactly: a dish at level 1 or
// below gives 0, one at level 50 gives 49, and a used booster gives 1.
int64_t LevelProgressManager::StepsDone() const {
    int64_t done = 0;
    if (const MenuManager* menu = menuManager.get())
        for (const Dish& dish : menu->Dishes())
            if (dish.currentLevel >= 2) done += static_cast<int64_t>(dish.currentLevel) - 1;
    if (MultiplicatorManager* shop = multiplicatorManager.get())
        for (const MultiplicatorButtonData& booster : shop->GetButtons())
            if (booster.multiplicatorUsed) ++done;
    return done;
}

void LevelProgressManager::UpdateLevelProgress() {
    if (hasReachedMaxProgress) return;
    const float total = static_cast<float>(TotalSteps());
    const float done = static_cast<float>(StepsDone());
    for (eng::Slider* bar : {levelProgressSlider.get(), levelProgressSliderPanel.get()}) {
        if (!bar) continue;
        bar->SetMaxValue(total);
        bar->SetValue(done);
    }
    RefreshFinishButton();
}

void LevelProgressManager::RefreshFinishButton() {
    // The main bar is the measure: what it shows is what the player sees as full.
    const eng::Slider* bar = levelProgressSlider.get();
    // Without a main bar the raw step counts decide, so the level can still be finished.
    const bool full = bar ? !(bar->value() < bar->maxValue()) : StepsDone() >= TotalSteps();
    if (!full) return;
    if (TutorArrow) {
        TutorArrow->SetActive(true);
        if (TutorFader) TutorFader->SetActive(true);
    }
    if (auto* button = targetButton.get()) {
        button->interactable = true;
        if (auto* image = button->gameObject().GetComponent<eng::Image>())
            image->sprite = activeButtonColor;
    }
    // This method can run again while the level is full; the button is then merely set up again,
    // and the event and the map alarm are not repeated. The flag is set before the event, so a
    // listener that calls UpdateLevelProgress returns at once.
    if (!hasReachedMaxProgress) {
        hasReachedMaxProgress = true;
        OnFullProgressAchieved.Raise();
        if (alarmButMap) alarmButMap->SetActive(true);
    }
}

// Reads the whole label as one number with an optional plus: " +25 " gives 25, while "25 gems",
// "++5", an empty label and a number too large for 32 bits give 0.
int32_t LevelProgressManager::DiamondsOnLabel(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    if (from < to && text[from] == '+') ++from;
    if (from == to || text[from] == '+') return 0;
    int32_t n = 0;
    auto [end, ec] = std::from_chars(text.data() + from, text.data() + to, n);
    if (ec != std::errc{} || end != text.data() + to) return 0;
    // A negative reward would take diamonds away.
    return std::max(n, 0);
}

// The label's text is the source of the amount, so editing it or reordering the button's children
// changes what the level pays.
int32_t LevelProgressManager::FinishReward() const {
    eng::Transform* button = targetButton ? &targetButton->gameObject().transform() : nullptr;
    // The child count is tested first, so the second child is asked for only when there is one.
    eng::Text* label = button && button->childCount() > 1
                           ? button->GetChild(1).gameObject().GetComponent<eng::Text>()
                           : nullptr;
    if (!label) {
        eng::Debug::LogError(
            "LevelProgressManager: the finish button has no diamond label as its second "
            "child; the level grants no diamonds.");
        return 0;
    }
    return DiamondsOnLabel(label->text);
}

void LevelProgressManager::ActivateFinishLevel() {
    // A scene already finished must not be finished again, which would write another level change
    // and grant the reward twice.
    if (SaveSystem::ActiveSceneFinished()) return;
    // The reading status matters here: a failed read must not be taken for a new game, because the
    // save written below would replace the player's real progress. Stopping leaves the button in
    // place for another try.
    const SaveSystem::LoadResult saved = SaveSystem::TryLoadGameData();
    if (saved.status == SaveSystem::LoadStatus::ReadError ||
        saved.status == SaveSystem::LoadStatus::Unreadable || saved.data.FromFailedRead()) {
        eng::Debug::LogError("The level is not finished: the save file could not be read (" +
                             saved.error + "). The finish button stays.");
        return;
    }
    // The reward needs both the panel and the animator. If either is missing, the level still
    // changes, with 0 diamonds and the panels switched at once.
    const bool withDiamonds = panelLevels && diamondAnimator;
    const int32_t diamonds = withDiamonds ? FinishReward() : 0;
    // The next level follows from the level named in the save, not from the running scene, and
    // must be worked out before SaveLavel writes the new one.
    const std::string next = LevelNames::LevelAfter(saved.data.currentLevel);

    // The event counts this level's play time, which the fresh save starts anew.
    if (withDiamonds) {
        if (analizeFirebase)
            analizeFirebase->CompleateForLevel();
        else
            eng::Debug::LogError(
                "LevelProgressManager: analizeFirebase is not assigned; the "
                "level-complete event is not sent.");
    }
    // The diamonds go into the fresh save with the level change, in one write: either both
    // happen or neither, and a failed change can be tried again without granting twice.
    if (!SaveSystem::SaveLavel(next, diamonds)) {
        eng::Debug::LogError(
            "The level is not finished: the next level's save could not be "
            "written. The finish button stays.");
        return;
    }
    // Everything from here on is display after a successful write, so no panel announces a finish
    // that was not saved.
    if (withDiamonds) {
        const eng::Vec3 from =
            DiamondSplashPosition ? DiamondSplashPosition->position() : transform().position();
        diamondAnimator->GrandDiamonds(diamonds, from);
        // The wait grows with the number of diamonds up to kMaxDiamondDelay, giving the flight
        // time to play. With 0 diamonds only kPanelDelay remains.
        StartCoroutine(FinishLevel(
            std::min(static_cast<float>(diamonds) * kDelayPerDiamond, kMaxDiamondDelay)));
    } else {
        if (panelLevels) panelLevels->SetActive(false);
        if (panelCompliteLevels) panelCompliteLevels->SetActive(true);
    }
    // Hidden on both paths, and not on the failed ones above, where the player needs it to try
    // again.
    if (targetButton) targetButton->gameObject().SetActive(false);
}

// Swaps the panels after the wait. Both are tested after it rather than before, since a reference
// may have gone by then.
eng::Routine LevelProgressManager::FinishLevel(float delay) {
    co_await eng::WaitForSeconds{delay + kPanelDelay};
    if (panelLevels) panelLevels->SetActive(false);
    if (panelCompliteLevels) panelCompliteLevels->SetActive(true);
}

}  // namespace game
