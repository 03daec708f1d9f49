/*
 * Forwards a button press to the scene's ad manager as a MoneyBooster request; without a manager
 * the press is only logged.
 */
#include "game/services/RewardAdsBut.h"

#include "engine/core/Debug.h"
#include "game/services/ADSRewardAppodeal.h"

namespace game {

void RewardAdsBut::ShowRewardAds() {
    if (ADSRewardAppodeal* ads = ADSRewardAppodeal::InstanceADS.get()) {
        ads->RequestRewardedVideo(RewardType::MoneyBooster);
        return;
    }
    eng::Debug::LogError("RewardAdsBut: the scene has no ad manager; no video is requested.");
}

}  // namespace game
