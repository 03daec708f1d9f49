#include "game/services/ServicesRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AnalizeFirebase.h"
#include "game/services/TotalTimeInGame.h"

namespace game {

void RegisterServicesComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<AnalizeFirebase>("AnalizeFirebase");
    ComponentRegistry::Register<TotalTimeInGame>("TotalTimeInGame");
    ComponentRegistry::RegisterHandler<AnalizeFirebase>("AnalizeFirebase", "TestLogEventAds",
                                                        &AnalizeFirebase::TestLogEventAds);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>("AnalizeFirebase", "ClickAdsOffineEarnings",
                                                        &AnalizeFirebase::ClickAdsOffineEarnings);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>(
        "AnalizeFirebase", "SendLogEventLargeReward", &AnalizeFirebase::SendLogEventLargeReward);
    ComponentRegistry::RegisterHandler<AnalizeFirebase>(
        "AnalizeFirebase", "ClosepanelOffineEarnings", &AnalizeFirebase::ClosepanelOffineEarnings);
}

}  // namespace game
