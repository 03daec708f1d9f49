/*
 * Hides its own object on waking unless debug tools are on, and turns the typed text into a big
 * amount for the wallet when the button is clicked.
 */
#include "game/feedback/AddDebugMoney.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/text/Culture.h"
#include "engine/ui/InputField.h"
#include "game/money/BigIntegerValue.h"
#include "game/money/CurrencyManager.h"

namespace game {

void AddDebugMoney::Fields(eng::FieldVisitor& v) {
    v.Field("moneyInputField", moneyInputField);
    v.Field("currencyManager", currencyManager);
}

void AddDebugMoney::Awake() {
    if (!eng::Application::debugTools()) gameObject().SetActive(false);
}

void AddDebugMoney::OnAddMoneyButtonClicked() {
    // Typed by a person, so the device's own sign symbols count.
    auto amount = BigIntegerValue::Parse(moneyInputField->text, eng::Culture::Current());
    // Parse gives an empty result for text it cannot read; the click then ends with a logged
    // error, before AddCoins, so the wallet keeps its balance.
    if (!amount) {
        eng::Debug::LogError("Введено недействительное значение для суммы денег.");
        return;
    }
    currencyManager->AddCoins(*amount);
}

}  // namespace game
