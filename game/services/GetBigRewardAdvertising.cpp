/*
 * Runs a timed loop that prices an offer, shows it and waits, while two outside calls request the
 * video and pay for it. adViewEarnings links them: CalculateAdReward writes it on each pass, the
 * loop uses it to decide whether to show the button, and GetBigReward pays whatever it holds at
 * that moment.
 */
#include "game/services/GetBigRewardAdvertising.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"
#include "game/services/ADSRewardAppodeal.h"

namespace game {

void GetBigRewardAdvertising::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("currencyManager", currencyManager);
    v.Field("playerBigreardBut", playerBigreardBut);
    v.Field("textReward", textReward);
    v.Field("adButton", adButton);
    v.Field("isActive", isActive);
}

void GetBigRewardAdvertising::Start() {
    // isActive is read only here, so changing it later neither starts nor stops the loop.
    if (isActive) StartCoroutine(AdButtonCycle());
}

// Sums, over the cookable dishes, the reward per second times kOfferSeconds. A dish with reward
// 700 and a time of 7.9 s counts as 7 s: 700 / 7 = 100, times 180 adds 18000.
void GetBigRewardAdvertising::CalculateAdReward() {
    // The sum is a member, so without this reset each pass would add to the last offer.
    adViewEarnings = 0;
    if (menuManager) {
        for (const Dish& dish : menuManager->Dishes()) {
            if (!dish.CanBeCooked()) continue;
            // Whole seconds; a dish cooked in under a second would divide by zero and adds
            // nothing instead.
            const auto seconds = static_cast<int64_t>(dish.curentPreparationTime);
            if (seconds <= 0) continue;
            adViewEarnings += Money(dish.currentReward.Value() / seconds) * kOfferSeconds;
        }
    } else {
        eng::Debug::LogError("GetBigRewardAdvertising: no menu is assigned; the offer is 0.");
    }
    if (adViewEarnings > 0) {
        if (textReward) textReward->SetText(CurrencyConverter::ConvertCurrency(adViewEarnings));
    } else {
        adViewEarnings = 0;
        if (adButton) adButton->SetActive(false);
    }
    eng::Debug::Log("adViewEarnings " + adViewEarnings.str());
}

eng::Routine GetBigRewardAdvertising::AdButtonCycle() {
    co_await eng::WaitForSeconds{kFirstPassDelay};
    for (;;) {
        CalculateAdReward();
        if (adViewEarnings > 0) {
            eng::Debug::Log("есть заработок");
            if (adButton) adButton->SetActive(true);
            if (playerBigreardBut) playerBigreardBut->Play();
            co_await eng::WaitForSeconds{kOfferShownSeconds};
            if (playerBigreardBut) playerBigreardBut->Resume();
        }
        // This wait follows every pass: with an offer the next pricing comes 20 + 25 = 45 s after
        // this one, without an offer after 25 s. It also keeps the endless loop from spinning
        // without a suspension when there is nothing to offer.
        co_await eng::WaitForSeconds{kPassWait};
    }
}

void GetBigRewardAdvertising::ActivateAdsBigReward() {
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get()) {
        // Only asks for the video; the coins are added separately, in GetBigReward.
        ads->RequestRewardedVideo(RewardType::LargeMoneyReward);
        return;
    }
    eng::Debug::LogError(
        "GetBigRewardAdvertising: the scene has no ad manager; no video is requested.");
}

void GetBigRewardAdvertising::GetBigReward() {
    if (currencyManager)
        currencyManager->AddCoins(adViewEarnings);
    else
        eng::Debug::LogError(
            "GetBigRewardAdvertising: no coin wallet is assigned; nothing is paid.");
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get())
        ads->SplashAnimRewardAds(adViewEarnings);
    // The button stays hidden until a later pass of AdButtonCycle finds an offer above zero.
    if (adButton) adButton->SetActive(false);
}

}  // namespace game
