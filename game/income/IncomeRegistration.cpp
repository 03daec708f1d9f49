#include "game/income/IncomeRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/income/BoosterMoney.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsDropManager.h"
#include "game/income/CoinsPooler.h"
#include "game/income/SplashCoinPool.h"

namespace game {

void RegisterIncomeComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<BoosterMoney>("BoosterMoney");
    ComponentRegistry::Register<CoinsDropManager>("CoinsDropManager");
    ComponentRegistry::Register<CoinTapHandler>("CoinTapHandler");
    ComponentRegistry::Register<CoinsPooler>("CoinsPooler");
    ComponentRegistry::Register<SplashCoinPool>("SplashCoinPool");
    ComponentRegistry::RegisterHandler<BoosterMoney>("BoosterMoney", "ActivateBooster",
                                                     &BoosterMoney::ActivateBooster);
}

}  // namespace game
