/*
 * Fills the component registry with this folder's behaviours, each under a text name, and ties
 * button handlers to member functions by a pair of component and method names. It has to run
 * before anything looks these names up.
 */
#include "game/services/ServicesRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/ADSRewardAppodeal.h"
#include "game/services/AnalizeFirebase.h"
#include "game/services/GetBigRewardAdvertising.h"
#include "game/services/NotificationManager.h"
#include "game/services/NotificationPermissionManager.h"
#include "game/services/RewardAdsBut.h"
#include "game/services/TotalTimeInGame.h"

namespace game {

void RegisterServicesComponents() {
    using eng::ComponentRegistry;
    // The strings are independent of the C++ identifiers: renaming a class or method here does not
    // change them, and changing a string breaks every scene file that uses the old one.
    ComponentRegistry::Register<AnalizeFirebase>("AnalizeFirebase");
    ComponentRegistry::Register<TotalTimeInGame>("TotalTimeInGame");
    // Only methods meant to be called by name need a handler; the other public methods of
    // AnalizeFirebase are reached from C++ alone.
    ComponentRegistry::RegisterHandler<AnalizeFirebase>("AnalizeFirebase", "TestLogEventAds",
                                                        &AnalizeFirebase::TestLogEventAds);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>("AnalizeFirebase", "ClickAdsOffineEarnings",
                                                        &AnalizeFirebase::ClickAdsOffineEarnings);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>(
        "AnalizeFirebase", "SendLogEventLargeReward", &AnalizeFirebase::SendLogEventLargeReward);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>(
        "AnalizeFirebase", "ClosepanelOffineEarnings", &AnalizeFirebase::ClosepanelOffineEarnings);

    ComponentRegistry::Register<ADSRewardAppodeal>("ADSRewardAppodeal");
    ComponentRegistry::Register<RewardAdsBut>("RewardAdsBut");
    ComponentRegistry::RegisterHandler<RewardAdsBut>("RewardAdsBut", "ShowRewardAds",
                                                     &RewardAdsBut::ShowRewardAds);
    ComponentRegistry::Register<GetBigRewardAdvertising>("GetBigRewardAdvertising");
    ComponentRegistry::RegisterHandler<GetBigRewardAdvertising>(
        "GetBigRewardAdvertising", "ActivateAdsBigReward",
        &GetBigRewardAdvertising::ActivateAdsBigReward);
    // The two notification managers get no handlers, as their work starts from Awake, Start and
    // the pause callback.
    ComponentRegistry::Register<NotificationManager>("NotificationManager");
    ComponentRegistry::Register<NotificationPermissionManager>("NotificationPermissionManager");
}

}  // namespace game
