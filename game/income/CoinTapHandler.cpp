/*
 * Runs a tip coin from its drop to its tap. Enabling it clears the collected flag, then the drop
 * code sets value and table and starts the animation; the tap pays the value, gives feedback,
 * frees the table and lets the animation finish.
 */
#include "game/income/CoinTapHandler.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/feedback/ClickSoundPrefabsManager.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/feedback/VibrationManager.h"
#include "game/income/CoinsDropManager.h"
#include "game/money/CurrencyManager.h"

namespace game {

void CoinTapHandler::Fields(eng::FieldVisitor& v) {
    v.Field("playerAnimDropCoin", playerAnimDropCoin);
    v.Field("sortingOrderFix", sortingOrderFix);
}

void CoinTapHandler::OnEnable() {
    // Being switched on is being handed out by the pool.
    collected_ = false;
    // The scene search runs once per coin, even if it found nothing; reuse from the pool skips it.
    if (searched_) return;
    searched_ = true;
    currencyManager = eng::FindObjectOfType<CurrencyManager>();
    coinsDropManager = eng::FindObjectOfType<CoinsDropManager>();
}

void CoinTapHandler::OnMouseDown() {
    if (collected_) return;
    // Set before paying, so another tap while the closing animation still runs adds no coins.
    collected_ = true;
    if (currencyManager) currencyManager->AddCoins(coinValue);
    VibrationManager::Vibrate();
    if (ClickSoundPrefabsManager* sounds = ClickSoundPrefabsManager::InstanceSoundBoxManager.get())
        sounds->PlayTakeCoinClip();
    if (coinsDropManager && table) {
        coinsDropManager->OnlyAnimSplashReward(transform().position(), coinValue);
        // The table becomes free at the tap, without waiting for the animation to end.
        coinsDropManager->ClearCoinFromTable(table);
    }
    if (playerAnimDropCoin) playerAnimDropCoin->Resume();
}

void CoinTapHandler::SetTable(Table* assignedTable) {
    table = assignedTable;
    // Switched off, the rule leaves the coin where a tutorial raised it.
    if (sortingOrderFix && sortingOrderFix->enabled()) sortingOrderFix->SetSorting();
}

void CoinTapHandler::StartAnimDropCoin() {
    if (playerAnimDropCoin) playerAnimDropCoin->Play();
}

}  // namespace game
