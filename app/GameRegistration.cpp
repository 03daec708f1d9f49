#include "app/GameRegistration.h"

#include "game/clients/ClientRegistration.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/money/MoneyRegistration.h"

namespace game {

void RegisterGameComponents() {
    RegisterClientComponents();
    RegisterMoneyComponents();
    RegisterFeedbackComponents();
}

}  // namespace game
