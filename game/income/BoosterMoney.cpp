/*
 * Runs the countdown that doubles payments. ActivateBooster and CheckBoosterStatus set
 * remainingBoosterTime and start BoosterTimer, which holds IsBoosterMoneyActive true while time
 * remains; AddCoinsWithBooster reads that flag. The end time is stored on activation and read back
 * by CheckBoosterStatus, which Awake calls, so the countdown itself never touches the preferences.
 * EndBoosterEffect and ShowRunningLook switch the widgets between the idle and the running look.
 */
#include "game/income/BoosterMoney.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/income/CoinsDropManager.h"
#include "game/money/CurrencyManager.h"

namespace game {

void BoosterMoney::Fields(eng::FieldVisitor& v) {
    v.Field("currencyManager", currencyManager);
    v.Field("coinsDropManager", coinsDropManager);
    v.Field("boosterDuration", boosterDuration);
    v.Field("timerText", timerText);
    v.Field("imageAds", imageAds);
    v.Field("textDailySpin", textDailySpin);
    v.Field("boosterActiveObject", boosterActiveObject);
}

void BoosterMoney::Awake() { CheckBoosterStatus(); }

void BoosterMoney::AddCoinsWithBooster(const Money& amount, eng::Vec3 position) {
    // The wallet and the splash both use this one amount, so what is shown matches what is paid: a
    // portion of 40 gives 80 while the booster runs.
    const Money pay = IsBoosterMoneyActive ? Money(amount * 2) : amount;
    if (!currencyManager) {
        eng::Debug::LogError(
            "BoosterMoney: the coin wallet is not assigned; the portion is not paid.");
        return;
    }
    currencyManager->AddCoins(pay);
    if (coinsDropManager) coinsDropManager->StartAnimSplashReward(position, pay);
}

void BoosterMoney::ActivateBooster() {
    // A countdown cannot run on a switched-off object, and a booster without one would never end.
    if (!gameObject().activeInHierarchy()) {
        eng::Debug::LogWarning(
            "BoosterMoney: the booster object is inactive; the booster is not started.");
        return;
    }
    if (IsBoosterMoneyActive) {
        // A running countdown is only extended. A second BoosterTimer would subtract its own
        // seconds from the same field and the time would run out twice as fast. With 200 s left
        // and a duration of 600, 800 s remain.
        remainingBoosterTime += boosterDuration;
    } else {
        remainingBoosterTime = boosterDuration;
        StartCoroutine(BoosterTimer());
    }
    // Computed from the whole remaining time, so extending a running booster also moves the stored
    // end. CheckBoosterStatus must parse with the same culture that formats the text here.
    const eng::DateTime end = eng::Clock::UtcNow().AddSeconds(remainingBoosterTime);
    eng::PlayerPrefs::SetString(kActivationTimeKey, end.ToString(eng::Culture::Current()));
    eng::PlayerPrefs::Save();

    eng::Debug::Log(">>>timerText");
    if (timerText) timerText->gameObject().SetActive(true);
    eng::Debug::Log(">>>imageAds");
    SetShown(imageAds, false);
    eng::Debug::Log(">>>textDailySpin");
    SetShown(textDailySpin, false);
    eng::Debug::Log(">>>boosterActiveObject");
    SetShown(boosterActiveObject, true);
}

void BoosterMoney::CheckBoosterStatus() {
    if (!timerText) return;
    if (eng::PlayerPrefs::HasKey(kActivationTimeKey)) {
        const std::string stored = eng::PlayerPrefs::GetString(kActivationTimeKey);
        const auto end = eng::DateTime::TryParse(stored, eng::Culture::Current());
        if (!end) {
            // Written under another culture, or damaged: no booster is the safe reading.
            eng::Debug::LogWarning("BoosterMoney: the stored booster end time \"" + stored +
                                   "\" cannot be read; the booster is not resumed.");
        } else {
            // Any end still ahead resumes, however far: activations stack without a limit, so
            // a day or more of booster is a stored end like any other.
            const double ahead = -(eng::Clock::UtcNow() - *end).TotalSeconds();
            // At 11:58:00 a stored end of 12:00:00 is 120 s ahead and resumes with 120 s left; at
            // 12:00:30 it gives -30 and the booster is over.
            if (ahead > 0) {
                remainingBoosterTime = static_cast<float>(ahead);
                StartCoroutine(BoosterTimer());
                ShowRunningLook();
                return;
            }
        }
    }
    // Reached with no stored time, with unreadable text and with an end already past; all three
    // show the idle look.
    EndBoosterEffect();
}

void BoosterMoney::CoinDropTryThroughManager(Table* table, const Money& dishCost) {
    // The dish cost is passed on undoubled; in this class only AddCoinsWithBooster applies the
    // booster.
    if (coinsDropManager) coinsDropManager->TryDropCoins(table, dishCost);
}

eng::Routine BoosterMoney::BoosterTimer() {
    IsBoosterMoneyActive = true;
    while (true) {
        // The field is read again after each wait, which is how time added by ActivateBooster
        // takes effect without a restart. Starting from 2.5 the rounds see 2.5, 1.5, 0.5 and -0.5,
        // so the booster ends after three waits.
        if (remainingBoosterTime <= 0) {
            IsBoosterMoneyActive = false;
            EndBoosterEffect();
            co_return;
        }
        UpdateTimerText(remainingBoosterTime);
        co_await eng::WaitForSeconds{1};
        remainingBoosterTime -= 1;
    }
}

void BoosterMoney::UpdateTimerText(float time) {
    if (timerText) timerText->text = FormatTime(time);
}

std::string BoosterMoney::FormatTime(float time) {
    // Clamped at zero, so a negative rest never reaches the formatting.
    const eng::TimeSpan span = eng::TimeSpan::FromSeconds(time > 0 ? time : 0);
    char buf[32];
    if (span.Hours() == 0)
        std::snprintf(buf, sizeof buf, "%02dm:%02ds", span.Minutes(), span.Seconds());
    else
        std::snprintf(buf, sizeof buf, "%dh:%02dm", span.Hours(), span.Minutes());
    return buf;
}

void BoosterMoney::EndBoosterEffect() {
    // Resets the text to "00m:00s" before hiding it, so no old time is left for the next showing.
    UpdateTimerText(0);
    if (timerText) timerText->gameObject().SetActive(false);
    SetShown(imageAds, true);
    SetShown(textDailySpin, true);
    SetShown(boosterActiveObject, false);
}

void BoosterMoney::ShowRunningLook() {
    SetShown(imageAds, false);
    SetShown(textDailySpin, false);
    if (timerText) timerText->gameObject().SetActive(true);
    SetShown(boosterActiveObject, true);
}

void BoosterMoney::SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    // Unassigned widgets are skipped, so a scene may leave some of them out.
    if (go) go->SetActive(shown);
}

}  // namespace game
