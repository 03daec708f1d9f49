/*
 * Turns presses on a dish's button into single or repeated upgrades. Pressing starts the
 * HoldDetection coroutine; a release before holdThreshold upgrades once in OnPointerUp, while a
 * longer press clears allowClickAction and lets the coroutine do the steps. Both ways end in
 * UpgradeStationLogic, which stamps the time that the cooldown is measured from.
 */
#include "game/kitchen/UpgradeStationButton.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Cloner.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/kitchen/UpgradeStation.h"

namespace game {

void UpgradeStationButton::Fields(eng::FieldVisitor& v) {
    v.Field("upgradeStation", upgradeStation);
    v.Field("dishname", dishname);
    v.Field("holdThreshold", holdThreshold);
    v.Field("clickCooldown", clickCooldown);
    v.Field("interactebleBut", interactebleBut);
    v.Field("BonusBubble", BonusBubble);
    v.Field("FX", FX);
    v.Field("currentHoldInterval", currentHoldInterval);
    v.Field("accelerationFactor", accelerationFactor);
    v.Field("minHoldInterval", minHoldInterval);
}

void UpgradeStationButton::Start() { interactebleBut = true; }

void UpgradeStationButton::OnPointerDown(const eng::PointerEventData&) {
    isHoldingButton = true;
    allowClickAction = true;
    StopCoroutine(hold_);
    hold_ = StartCoroutine(HoldDetection());
}

eng::Routine UpgradeStationButton::HoldDetection() {
    co_await eng::WaitForSeconds{holdThreshold};
    if (!isHoldingButton || !interactebleBut) co_return;
    // The hold has taken over, so the release must not add one more upgrade.
    allowClickAction = false;
    while (isHoldingButton) {
        // The cooldown binds only the slow steps. Later ones come faster than it allows and skip
        // the test.
        if (upgradeCount > kSlowSteps || eng::Time::time() - lastUpgradeTime >= clickCooldown)
            UpgradeStationLogic();
        ++upgradeCount;
        // With the default values the sixth step gives 0.15 * 0.008 = 0.0012, which is raised to
        // the minimum of 0.01 seconds.
        if (upgradeCount > kSlowSteps)
            currentHoldInterval =
                std::max(minHoldInterval, currentHoldInterval * accelerationFactor);
        co_await eng::WaitForSeconds{currentHoldInterval};
    }
}

void UpgradeStationButton::OnPointerUp(const eng::PointerEventData&) {
    if (allowClickAction && eng::Time::time() - lastUpgradeTime >= clickCooldown && interactebleBut)
        UpgradeStationLogic();
    isHoldingButton = false;
    // The next hold must begin slowly again, so both the interval and the step count go back.
    currentHoldInterval = kStartHoldInterval;
    upgradeCount = 0;
    // The repeat ends with the release itself, so a quick new press never finds an old hold
    // still stepping beside its own.
    StopCoroutine(hold_);
}

void UpgradeStationButton::UpgradeOnClick() {
    if (isHoldingButton && interactebleBut) UpgradeStationLogic();
}

void UpgradeStationButton::UpgradeStationLogic() {
    if (IsMaxLevel) return;
    if (eng::Button* button = GetComponent<eng::Button>(); button && !button->enabled()) return;
    // Stamped before the outcome is known, so a refused upgrade starts the cooldown too.
    lastUpgradeTime = eng::Time::time();
    upgradeStation->OnUpgradeButtonClicked(dishname);
    if (FX) {
        eng::Transform* parent = FX->transform().parent();
        eng::GameObject& fx = eng::Instantiate(*FX, parent, false);
        fx.transform().SetParent(parent ? parent->parent() : nullptr, true);
        fx.SetActive(true);
    }
    // Clearing the flag after use keeps a later refused press, which never reaches UpgradeDish,
    // from showing the same star again.
    if (upgradeStation->starIncreased) {
        if (BonusBubble) BonusBubble->SetTrigger(kStarTrigger);
        upgradeStation->starIncreased = false;
    }
}

}  // namespace game
