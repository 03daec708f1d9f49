/*
 * Steers the button by two stored flags: the station box's kShownKey and this class's
 * kActivatedKey. CheckAndShowTutorial, run from Start, sets the button's visibility from them.
 * CloseTutorial handles a press: while kActivatedKey is 0 it starts the booster and sets the flag,
 * and after that it asks the ad manager for a video.
 */
#include "game/income/BoosterMoneyTutorial.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/income/BoosterMoney.h"
#include "game/kitchen/ActivateStationTutorialMoneyBooster.h"
#include "game/services/ADSRewardAppodeal.h"

namespace game {

void BoosterMoneyTutorial::Fields(eng::FieldVisitor& v) {
    v.Field("boosterMoney", boosterMoney);
    v.Field("butMoneyAdsTutor", butMoneyAdsTutor);
    v.Field("arrowTotorial", arrowTotorial);
    v.Field("Fader", Fader);
    v.Field("tutorialStationBox", tutorialStationBox);
}

void BoosterMoneyTutorial::Start() { CheckAndShowTutorial(); }

void BoosterMoneyTutorial::CheckAndShowTutorial() {
    const char* shownKey = ActivateStationTutorialMoneyBooster::kShownKey;
    int shown = eng::PlayerPrefs::GetInt(shownKey, 0);
    const int activated = eng::PlayerPrefs::GetInt(kActivatedKey, 0);
    if (shown == 0 && activated == 0 && tutorialStationBox &&
        tutorialStationBox->StationAlreadyOpen()) {
        // Its box will never be tapped now: without this the button stayed hidden for good.
        shown = 1;
        // Stored under the box's own key, so the next start reads 1 and no longer needs to look at
        // the station.
        eng::PlayerPrefs::SetInt(shownKey, 1);
        eng::PlayerPrefs::Save();
    }
    if (!butMoneyAdsTutor) return;
    // A shown value of 1 reveals the button and two zeros hide it. With shown at 0 but the free
    // start already used, the button stays as the scene set it.
    if (shown == 1)
        butMoneyAdsTutor->SetActive(true);
    else if (shown == 0 && activated == 0)
        butMoneyAdsTutor->SetActive(false);
}

void BoosterMoneyTutorial::CloseTutorial() {
    if (eng::PlayerPrefs::GetInt(kActivatedKey, 0) != 0) {
        if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get())
            ads->RequestRewardedVideo(RewardType::MoneyBooster);
        else
            eng::Debug::LogError(
                "BoosterMoneyTutorial: there is no ad manager to ask for a video.");
        // Leaves before the free start below, which belongs to the first press only.
        return;
    }
    if (boosterMoney)
        boosterMoney->ActivateBooster();
    else
        eng::Debug::LogError("BoosterMoneyTutorial: boosterMoney is not assigned.");
    if (arrowTotorial) arrowTotorial->SetActive(false);
    if (Fader) Fader->SetActive(false);
    eng::PlayerPrefs::SetInt(kActivatedKey, 1);
    // Saved at once, so a restart does not offer the free start again.
    eng::PlayerPrefs::Save();
}

}  // namespace game
