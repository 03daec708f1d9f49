#pragma once
// The timed double-money booster and the chefs' payment path. Every delivered portion is paid
// through it: doubled while the booster runs, then shown as a coin splash at the chef. The end
// time is kept in the preferences as wall-clock UTC text, so a running booster carries over to
// the next scene and across a restart; the countdown itself counts the seconds the scene runs.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/money/Money.h"

namespace eng {
class Text;
}

namespace game {

class CurrencyManager;
class CoinsDropManager;
class Table;

class BoosterMoney : public eng::Behaviour {
  public:
    static constexpr const char* kActivationTimeKey = "BoosterActivationTime";

    bool IsBoosterMoneyActive = false;

    // Editor data.
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<CoinsDropManager> coinsDropManager;
    float boosterDuration = 600;
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::GameObject> imageAds;
    eng::Ref<eng::GameObject> textDailySpin;
    eng::Ref<eng::GameObject> boosterActiveObject;

    float remainingBoosterTime = 0;

    void Fields(eng::FieldVisitor& v) override;
    // The booster resumes as soon as the object exists, before anything starts with the scene.
    void Awake() override;

    // Pays one delivered portion (twice the amount while the booster runs) and shows it at
    // `position`.
    void AddCoinsWithBooster(const Money& amount, eng::Vec3 position);
    // Starts the booster, or adds one more duration to a running one.
    void ActivateBooster();
    // Resumes or ends the booster from the stored end time.
    void CheckBoosterStatus();
    void CoinDropTryThroughManager(Table* table, const Money& dishCost);

    void UpdateTimerText(float time);
    void EndBoosterEffect();
    // "09m:59s" below an hour, "1h:05m" from an hour on (hours of the day only).
    static std::string FormatTime(float time);

  private:
    eng::Routine BoosterTimer();
    void ShowRunningLook();
    static void SetShown(const eng::Ref<eng::GameObject>& go, bool shown);
};

}  // namespace game
