/*
 * Runs two tutorial parts driven by events, with stored preferences deciding which is due. The
 * scene start or a coin change leads through CheckAndActivateObject to BeginBoosterStep, which
 * locks the screen; a purchase on the first booster's button leads to FinishTutorBooster, which
 * lifts the locks and stores the flag. The full-level event starts the second part, which needs
 * the station and booster flags set and counts as done only after FinishTutorLevels. A separate
 * timer poll hides the station hint.
 */
#include "game/levels/TutorialBoosterOpen.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/income/BoosterButtonUI.h"
#include "game/income/BoosterRecommendationManager.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/ButStationTutor.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/UpgradeButtonColorManager.h"
#include "game/kitchen/UpgradeStationButton.h"
#include "game/levels/LevelProgressManager.h"
#include "game/levels/LevelProgressTutorManager.h"
#include "game/money/CurrencyManager.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

namespace {

int Pref(const char* key) { return eng::PlayerPrefs::GetInt(key, 0); }

// Saves at once, so that a finished part stays finished even if the game stops soon afterwards.
void StorePref(const char* key) {
    eng::PlayerPrefs::SetInt(key, 1);
    eng::PlayerPrefs::Save();
}

void Show(eng::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetUsable(eng::Button* button, bool usable) {
    if (button) button->interactable = usable;
}

// From the booster panel (the fader's parent): the window, its tutorial layer, the frame, the
// row, and the row's fifth cell.
constexpr std::array<int, 5> kTutorButtonPath{1, 5, 0, 1, 4};

}  // namespace

void TutorialBoosterOpen::Fields(eng::FieldVisitor& v) {
    v.Field("currencyManager", currencyManager);
    v.Field("boosterRecommendationManager", boosterRecommendationManager);
    v.Field("multiplicatorManager", multiplicatorManager);
    v.Field("disableCollider", disableCollider);
    v.Field("firebase", firebase);
    v.Field("menuManager", menuManager);
    v.Field("panelArrowButMultiplicator", panelArrowButMultiplicator);
    v.Field("panelArrow", panelArrow);
    v.Field("imageArrowInBooster", imageArrowInBooster);
    v.Field("textStationUnlock", textStationUnlock);
    v.Field("FaderInBoosters", FaderInBoosters);
    v.Field("holeImage", holeImage);
    v.Field("upgradeStationButton", upgradeStationButton);
    v.Field("panelDown", panelDown);
    v.Field("butLevel", butLevel);
    v.Field("butBooster", butBooster);
    v.Field("sliderProgress", sliderProgress);
    v.Field("butSettings", butSettings);
    v.Field("holeImageLevels", holeImageLevels);
    v.Field("panelArrowButlevels", panelArrowButlevels);
    v.Field("imageArrowButNextLevels", imageArrowButNextLevels);
    v.Field("backLevels", backLevels);
    v.Field("arrowTutorLevels", arrowTutorLevels);
}

void TutorialBoosterOpen::OnEnable() {
    // The ids are kept because OnDisable needs them to take these listeners off again; the events
    // are static and do not go away with this component.
    coinsListener_ =
        CurrencyManager::OnCoinsChanged.Add([this] { CheckAndActivateObject(); }, this);
    fullListener_ = LevelProgressManager::OnFullProgressAchieved.Add(
        [this] { CheckAndStartNextLevelTutorial(); }, this);
}

void TutorialBoosterOpen::OnDisable() {
    CurrencyManager::OnCoinsChanged.Remove(coinsListener_);
    LevelProgressManager::OnFullProgressAchieved.Remove(fullListener_);
    coinsListener_ = fullListener_ = 0;
}

void TutorialBoosterOpen::Start() {
    CheckAndActivateObject();
    InitializeTutorialBoosterListeners();
    // A null here makes CheckDishLevelAndUnlockStation return at once, so no poll starts.
    dish01 = menuManager ? menuManager->FindDish(kPolledDish) : nullptr;
}

void TutorialBoosterOpen::OnDestroy() {
    // The button may outlive this component for the rest of the frame.
    if (eng::Button* buy = firstBuyButton_.get()) buy->onClick.RemoveListener(firstBuyListener_);
}

// Runs at scene start and on coin changes. With the station bought, the booster step is due until
// its flag is stored; after that the second branch restores the bottom bar and the recommendation,
// and repeated calls only show what is shown already.
void TutorialBoosterOpen::CheckAndActivateObject() {
    const bool stationBought = Pref(ButStationTutor::kIndicatorShownKey) == 1;
    const bool boosterShown = Pref(kBoosterShownKey) != 0;
    if (stationBought && !boosterShown && currencyManager &&
        currencyManager->HasEnoughCoins(Money(kBoosterStepCoins))) {
        if (panelArrowButMultiplicator) BeginBoosterStep();
        return;
    }
    if (stationBought && Pref(kBoosterShownKey) == 1) {
        RecommendationOn();
        Show(panelDown.get(), true);
        Show(butBooster.get(), true);
        Show(butLevel.get(), true);
    }
}

void TutorialBoosterOpen::BeginBoosterStep() {
    // A coin change during the step would otherwise begin it again, and a second gate call would
    // undo the first, since FinishTutorBooster uses the same call to open the gate.
    CurrencyManager::OnCoinsChanged.Remove(coinsListener_);
    coinsListener_ = 0;
    if (FirstBoosterBought()) {
        // The game stopped between the purchase and the end of the step: end it now, or the
        // locks would stay for good with no purchase left to lift them.
        eng::Debug::Log(
            "TutorialBoosterOpen: the first booster is already bought; the booster "
            "step ends at once.");
        // FinishTutorBooster does not touch these four objects. In the normal course this method
        // shows the bar and the booster button further down, and OpenPanelBoosterTuturial hides
        // the arrows.
        Show(panelDown.get(), true);
        Show(butBooster.get(), true);
        Show(panelArrowButMultiplicator.get(), false);
        Show(panelArrow.get(), false);
        boosterStepRunning_ = true;
        FinishTutorBooster();
        return;
    }
    boosterStepRunning_ = true;
    SetUsable(butSettings.get(), false);
    Show(panelArrowButMultiplicator.get(), true);
    Show(holeImage.get(), true);
    Show(panelDown.get(), true);
    Show(butBooster.get(), true);
    Show(sliderProgress.get(), false);
    Show(butLevel.get(), false);
    if (disableCollider) {
        disableCollider->InvokeDisableOnEnableColliderBackRound();
        // Remembered so that FinishTutorBooster repeats the gate call only when this one was made;
        // the early end above leaves the flag false.
        gateClosedByStep_ = true;
    }
    if (upgradeStationButton) upgradeStationButton->SetInteractebleBut(false);
    LockOtherBoosters(true);
}

void TutorialBoosterOpen::LockOtherBoosters(bool locked) {
    UpgradeButtonColorManager* indicators =
        multiplicatorManager ? multiplicatorManager->buttonColorManager.get() : nullptr;
    // Locking starts at 1 to leave the first booster free to buy, while unlocking starts at 0.
    // With three buttons, locking touches 1 and 2, and unlocking touches 0, 1 and 2. boosterIds_
    // is filled in step with boosterButtons, so one index serves both.
    for (size_t i = locked ? 1 : 0; i < boosterButtons.size(); ++i) {
        SetUsable(boosterButtons[i].get(), !locked);
        if (indicators) indicators->SetBoosterLocked(boosterIds_[i], locked);
    }
}

void TutorialBoosterOpen::RecommendationOn() {
    BoosterRecommendationManager* card = boosterRecommendationManager.get();
    if (!card || card->ISisActiveRecomendBoosters()) return;
    // Once this is set, the test above turns later calls away, so coin changes do not repeat the
    // offer.
    card->SetISisActiveRecomendBoosters(true);
    card->RecommendBoosters();
}

// Reads the purchase from the shop's own first entry, not from a preference, so it also holds when
// the game stopped before the step could end. An empty shop counts as not bought.
bool TutorialBoosterOpen::FirstBoosterBought() {
    if (!multiplicatorManager || multiplicatorManager->GetButtons().empty()) return false;
    return multiplicatorManager->GetButtons().front().multiplicatorUsed;
}

void TutorialBoosterOpen::InitializeTutorialBoosterListeners() {
    if (multiplicatorManager) {
        std::vector<MultiplicatorButtonData>& entries = multiplicatorManager->GetButtons();
        for (size_t i = 0; i < entries.size(); ++i) {
            BoosterButtonUI* ui = entries[i].buttonUI.get();
            eng::Button* buy = ui ? ui->buttonBuy.get() : nullptr;
            // An entry without a button is left out of both lists, which keeps their indexes
            // matched.
            if (!buy) continue;
            if (i == 0) {
                firstBuyButton_ = buy;
                firstBuyListener_ = buy->onClick.AddListener([this] { FinishTutorBooster(); });
            }
            boosterButtons.emplace_back(buy);
            boosterIds_.push_back(entries[i].id_Bosster);
        }
    }
    // Walks down by child index from the fader's parent. Each step checks the child count, so the
    // last index, 4, needs at least five children; a missing child ends the walk with null.
    // Reordering that part of the scene changes which object is found.
    eng::Transform* at = FaderInBoosters ? FaderInBoosters->transform().parent() : nullptr;
    for (int index : kTutorButtonPath) {
        if (!at) break;
        at = index < static_cast<int>(at->childCount()) ? &at->GetChild(index) : nullptr;
    }
    if (at)
        TutorButton = &at->gameObject();
    else
        eng::Debug::LogError(
            "TutorialBoosterOpen: the booster panel has no tutorial button at its fixed place; "
            "the booster step runs without it.");
}

void TutorialBoosterOpen::OpenPanelBoosterTuturial() {
    if (Pref(kBoosterShownKey) != 0) return;
    if (LevelProgressTutorManager* record =
            LevelProgressTutorManager::InstanceTutorProgress.get()) {
        record->SetStep3Completed(true);
        record->SaveProgress();
    }
    Show(panelArrowButMultiplicator.get(), false);
    Show(panelArrow.get(), false);
    Show(imageArrowInBooster.get(), true);
    // Locks again because a step begun from Start ran before boosterButtons was filled, when there
    // was nothing to lock.
    LockOtherBoosters(true);
}

void TutorialBoosterOpen::FinishTutorBooster() {
    // The listener stays on the buy button after the step, so later presses end here.
    if (Pref(kBoosterShownKey) != 0) return;
    // The shop's own handler ran first; a refused purchase leaves the step where it is.
    if (!FirstBoosterBought()) return;
    SetUsable(butSettings.get(), true);
    // Only a step that closed the panel gate opens it again.
    if (gateClosedByStep_ && disableCollider)
        disableCollider->InvokeDisableOnEnableColliderBackRound();
    gateClosedByStep_ = false;
    Show(imageArrowInBooster.get(), false);
    Show(FaderInBoosters.get(), false);
    Show(TutorButton.get(), false);
    Show(holeImage.get(), false);
    Show(sliderProgress.get(), true);
    Show(butLevel.get(), true);
    if (upgradeStationButton) upgradeStationButton->SetInteractebleBut(true);
    RecommendationOn();
    StorePref(kBoosterShownKey);
    // The step's record and the level flag go into the save in one write.
    GameData data = SaveSystem::LoadGameData();
    if (LevelProgressTutorManager* record =
            LevelProgressTutorManager::InstanceTutorProgress.get()) {
        record->SetStep4Completed(true);
        data.progressTrackingData = record->progress;
    }
    data.ToTheNextLevel = false;
    SaveSystem::SaveGameData(data);
    Show(textStationUnlock.get(), true);
    LockOtherBoosters(false);
    boosterStepRunning_ = false;
}

// Starting this part stores no preference: until FinishTutorLevels writes kNextLevelShownKey, a
// full level in a later scene starts it again.
void TutorialBoosterOpen::CheckAndStartNextLevelTutorial() {
    if (Pref(ButStationTutor::kIndicatorShownKey) != 1 || Pref(kBoosterShownKey) != 1 ||
        Pref(kNextLevelShownKey) != 0)
        return;
    if (butBooster) SetUsable(butBooster->GetComponent<eng::Button>(), false);
    SetUsable(butSettings.get(), false);
    if (disableCollider) disableCollider->InvokeDisableOnEnableColliderBackRound();
    Show(panelArrowButlevels.get(), true);
    Show(holeImageLevels.get(), true);
    Show(imageArrowButNextLevels.get(), true);
    SetUsable(backLevels.get(), false);
    if (firebase) firebase->FinisTutorLogEvent();
    LevelProgressTutorManager* record = LevelProgressTutorManager::InstanceTutorProgress.get();
    if (record) {
        record->SetStep5Completed(true);
        record->SaveProgress();
    }
    eng::Debug::Log("финиш тутора");
    // Sent directly, without the level check of the pause and quit reports, and after the fifth
    // step is set so that the report includes it.
    if (record) record->SendLogTutorProgress();
}

void TutorialBoosterOpen::ClosepanelLevelsManager() {
    Show(arrowTutorLevels.get(), false);
    Show(panelArrowButlevels.get(), false);
}

void TutorialBoosterOpen::FinishTutorLevels() { StorePref(kNextLevelShownKey); }

void TutorialBoosterOpen::CheckDishLevelAndUnlockStation() {
    // The flag stays set until the poll ends, so repeated calls do not add a second chain of
    // timers.
    if (!dish01 || pollRunning_) return;
    pollRunning_ = true;
    PollDishLevel();
}

// Each delay fires once, and the method calls itself to schedule the next. At level 9 the poll
// goes on for another 0.1 s; at 10 or more it hides the hint and clears pollRunning_, so that a
// later call may start it anew.
void TutorialBoosterOpen::PollDishLevel() {
    // Tied to this component: the poll ends with its scene.
    eng::Engine::Current().scheduler().AddRealtimeDelay(kPollSeconds, this, [this] {
        if (!dish01) {
            pollRunning_ = false;
            return;
        }
        if (dish01->currentLevel >= kUnlockLevel) {
            Show(textStationUnlock.get(), false);
            pollRunning_ = false;
            return;
        }
        PollDishLevel();
    });
}

}  // namespace game
