#pragma once
// The upgrade button of a dish's panel: a tap upgrades once at its release; holding it repeats
// the upgrade, slowly at first and then once per frame, until it is let go.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {
class Animator;
}

namespace game {

class UpgradeStation;

class UpgradeStationButton : public eng::Behaviour,
                             public eng::IPointerDownHandler,
                             public eng::IPointerUpHandler {
  public:
    static constexpr float kStartHoldInterval = 0.15f;
    // Hold steps before the repeat speeds up.
    static constexpr int32_t kSlowSteps = 5;
    static constexpr const char* kStarTrigger = "SHOW";

    // Editor data.
    eng::Ref<UpgradeStation> upgradeStation;
    std::string dishname;
    eng::Ref<eng::Animator> BonusBubble;
    eng::Ref<eng::GameObject> FX;

    bool isHoldingButton = false;
    bool allowClickAction = true;
    float holdThreshold = 0.2f;
    float clickCooldown = 0.1f;
    // Game time of the latest step; the cooldown spans presses.
    float lastUpgradeTime = 0;
    bool interactebleBut = true;
    // Set by the affordability indicators at the maximum level.
    bool IsMaxLevel = false;
    float currentHoldInterval = kStartHoldInterval;
    float accelerationFactor = 0.008f;
    float minHoldInterval = 0.01f;
    int32_t upgradeCount = 0;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

    // A click binding: one step while the button is held and usable.
    void UpgradeOnClick();
    void SetInteractebleBut(bool value) { interactebleBut = value; }

    void UpgradeStationLogic();

  private:
    eng::Routine HoldDetection();
    eng::Coroutine hold_;
};

}  // namespace game
