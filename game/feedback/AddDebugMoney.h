#pragma once
// A debug button that adds the amount typed into its input field to the coin wallet (a negative
// amount takes coins away). Its panel shows only when the run has the developer's tools on: a
// player's run hides it as it wakes.
#include "engine/core/Behaviour.h"

namespace eng {
class InputField;
}

namespace game {

class CurrencyManager;

class AddDebugMoney : public eng::Behaviour {
  public:
    eng::Ref<eng::InputField> moneyInputField;
    eng::Ref<CurrencyManager> currencyManager;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void OnAddMoneyButtonClicked();
};

}  // namespace game
