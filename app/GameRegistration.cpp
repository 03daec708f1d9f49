#include "app/GameRegistration.h"

#include "game/chefs/ChefRegistration.h"
#include "game/clients/ClientRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/feedback/ViewRegistration.h"
#include "game/income/IncomeRegistration.h"
#include "game/kitchen/KitchenRegistration.h"
#include "game/kitchen/PanelRegistration.h"
#include "game/levels/LevelRegistration.h"
#include "game/money/DiamondRegistration.h"
#include "game/money/MoneyRegistration.h"
#include "game/services/ServicesRegistration.h"

namespace game {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterDiamondComponents();
    RegisterViewComponents();
    RegisterPanelComponents();
    RegisterServicesComponents();
    RegisterClientComponents();
    RegisterMoneyComponents();
    RegisterFeedbackComponents();
    RegisterKitchenComponents();
    RegisterChefComponents();
    RegisterIncomeComponents();
    RegisterLevelComponents();
}

}  // namespace game
