/*
 * Turns an absence into one payable offer. Start and a resume both go through
 * ProcessOfflineEarnings, which takes the unpaid time from OfflineTimeCalculator;
 * CalculateOfflineEarnings then sums the dishes and passes the result to the panel. The offer
 * lives in roundedEarnings and offerCollected_: the calculation opens it, and GetReward or
 * DoubleOfflineEarningsForAds closes it. SaveCurrentTime stores the moment from which the next
 * absence is measured.
 */
#include "game/income/OfflineManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"
#include "game/services/ADSRewardAppodeal.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

void OfflineManager::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("currencyManager", currencyManager);
    v.Field("analizeFirebase", analizeFirebase);
    v.Field("offlinePanel", offlinePanel);
    v.Field("offlineEarningsText", offlineEarningsText);
    v.Field("offlineTimeSlider", offlineTimeSlider);
    v.Field("sliderTimeText", sliderTimeText);
    v.Field("minPauseDurationInMinits", minPauseDurationInMinits);
    v.Field("takeRewardAds", takeRewardAds);
    v.Field("openPanel", openPanel);
}

void OfflineManager::Start() { ProcessOfflineEarnings(); }

void OfflineManager::ProcessOfflineEarnings() {
    eng::TimeSpan span;
    if (OfflineTimeCalculator* calculator = OfflineTimeCalculator::Instance.get())
        span = calculator->TakeUnpaidOfflineTime();
    eng::Debug::Log("время= " + span.ToConstantString());
    // TotalMinutes is fractional: with the default threshold of 1, an absence of 59 s (about 0.98
    // minutes) stops here and one of 60 s goes on.
    if (span.TotalMinutes() < minPauseDurationInMinits) {
        eng::Debug::Log(
            "Время вне игры меньше минимального порога. Оффлайн заработок не начисляется.");
        return;
    }
    if (span.TotalSeconds() < 0) {
        eng::Debug::LogError(
            "Отрицательное время оффлайна. Проверьте сохранение и загрузку времени.");
        return;
    }
    CalculateOfflineEarnings(span.TotalSeconds());
}

void OfflineManager::CalculateOfflineEarnings(double offlineSeconds) {
    totalEarnings = 0;
    const auto wholeSeconds = static_cast<int64_t>(std::trunc(offlineSeconds));
    if (menuManager) {
        for (const Dish& dish : menuManager->Dishes()) {
            if (!dish.CanBeCooked()) continue;
            // Working in milliseconds keeps the fraction of a cooking time: 2.5 s becomes 2500. A
            // time below 1 ms truncates to 0 and is skipped.
            const float ms = dish.curentPreparationTime * 1000.0f;
            const auto preparationMs = static_cast<int64_t>(ms);
            // A dish cooked in no time would divide by zero; it earns nothing while away.
            if (preparationMs <= 0) continue;
            // The reward per second comes first, then the time away, then the divisor: a dish that
            // pays 100 in 2500 ms gives 100 * 1000 / 2500 = 40 a second, 144000 over an hour, and
            // 144000 / 15 = 9600 is added.
            Money a = dish.currentReward.Value() * 1000;
            a = a / preparationMs;
            a = a * wholeSeconds;
            totalEarnings += a / kEarningsDivisor;
        }
    } else {
        eng::Debug::LogError("OfflineManager: no menu is assigned; nothing is earned offline.");
    }
    // With nothing earned, roundedEarnings, the flag and the panel stay as they were. Otherwise
    // the flag is cleared before the panel appears, so its buttons find an open offer.
    if (totalEarnings > 0) {
        roundedEarnings = totalEarnings;
        offerCollected_ = false;
        UpdateOfflineUI(offlineSeconds, roundedEarnings);
    }
    eng::Debug::Log("totalEarnings= " + totalEarnings.str());
    if (openPanel) openPanel->Play();
}

std::string OfflineManager::FormatTimeAway(double offlineSeconds) {
    const eng::TimeSpan t = eng::TimeSpan::FromSeconds(offlineSeconds);
    // TotalHours covers the full span, while Minutes and Seconds are what remains beside the
    // larger units: 5430 s gives "1H 30M" and 3599 s gives "59M 59S".
    const int hours = static_cast<int>(std::trunc(t.TotalHours()));
    if (hours > 0) return std::to_string(hours) + "H " + std::to_string(t.Minutes()) + "M";
    return std::to_string(t.Minutes()) + "M " + std::to_string(t.Seconds()) + "S";
}

void OfflineManager::UpdateOfflineUI(double offlineSeconds, const Money& earnings) {
    if (offlineEarningsText)
        offlineEarningsText->SetText(CurrencyConverter::ConvertCurrency(earnings));
    if (offlineTimeSlider) {
        // Both slider numbers are seconds: the end is 3 * 3600 = 10800, so 5400 s away is half of
        // it.
        offlineTimeSlider->SetMaxValue(static_cast<float>(MaxOfflineHours * 3600.0));
        offlineTimeSlider->SetValue(static_cast<float>(offlineSeconds));
    }
    if (sliderTimeText) sliderTimeText->SetText(FormatTimeAway(offlineSeconds));
    if (offlinePanel) offlinePanel->SetActive(true);
}

void OfflineManager::GetReward() {
    if (offerCollected_) {
        eng::Debug::LogWarning("OfflineManager: the offline earnings were already collected.");
        return;
    }
    // Set before the payment, so a second tap, or a video reward that arrives later, is refused.
    offerCollected_ = true;
    if (currencyManager) currencyManager->AddCoins(roundedEarnings);
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get())
        ads->SplashAnimRewardAds(roundedEarnings);
    if (analizeFirebase) analizeFirebase->ClosepanelOffineEarnings();
}

void OfflineManager::RequestDoubleOfflineEarnings() {
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get()) {
        // The offer stays open while the video is requested; the flag changes only when it is
        // paid.
        ads->RequestRewardedVideo(RewardType::OfflineEarningsMultiplier);
        return;
    }
    eng::Debug::LogError("OfflineManager: the scene has no ad manager; no video is requested.");
}

void OfflineManager::DoubleOfflineEarningsForAds() {
    // A video that ends after the offer was collected must not pay it a second time.
    if (offerCollected_) {
        eng::Debug::LogWarning(
            "OfflineManager: the offline earnings were already collected; the doubling is "
            "ignored.");
        return;
    }
    offerCollected_ = true;
    // The doubled amount is stored back, so the coins and the splash use the same figure: 9600
    // becomes 19200.
    roundedEarnings = roundedEarnings * 2;
    if (currencyManager) currencyManager->AddCoins(roundedEarnings);
    if (offlinePanel) offlinePanel->SetActive(false);
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get())
        ads->SplashAnimRewardAds(roundedEarnings);
    if (takeRewardAds) takeRewardAds->Play();
}

void OfflineManager::SaveCurrentTime() {
    // UTC does not jump with time zones or daylight saving. Save follows at once because a paused
    // or quitting game may get no later chance to write.
    eng::PlayerPrefs::SetString(OfflineTimeCalculator::kLastExitTimeKey,
                                eng::Clock::UtcNow().ToString(eng::Culture::Current()));
    eng::PlayerPrefs::Save();
}

void OfflineManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveCurrentTime();
        return;
    }
    // On a resume the time away must be worked out from the stored exit time first, because
    // ProcessOfflineEarnings only takes what the calculator holds.
    if (OfflineTimeCalculator* calculator = OfflineTimeCalculator::Instance.get())
        calculator->CalculateTimeSpentOffline(calculator->LoadLastExitTime());
    ProcessOfflineEarnings();
}

void OfflineManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveCurrentTime();
}

void OfflineManager::OnApplicationQuit() { SaveCurrentTime(); }

}  // namespace game
