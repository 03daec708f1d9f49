/*
 * Registers the coin wallet as a component and its debug handler under that same component name,
 * with the handler text spelled exactly "AddCoinsDEbug".
 */
#include "game/money/MoneyRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/money/CurrencyManager.h"

namespace game {

void RegisterMoneyComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<CurrencyManager>("CurrencyManager");
    ComponentRegistry::RegisterHandler<CurrencyManager>("CurrencyManager", "AddCoinsDEbug",
                                                        &CurrencyManager::AddCoinsDEbug);
}

}  // namespace game
