/*
 * Runs a one-time tutorial from two events of CoinsDropManager. While the stored flag is unset,
 * Start forces the drop chance to 100 and subscribes to both events. The first drop leads to
 * ShowTipArrow, which marks the coin and remembers its draw orders; the first clearing leads to
 * CompleteTutorial, which stores the flag and undoes the marking. Each handler removes its own
 * subscription, and OnDestroy removes what is left.
 */
#include "game/income/TipsTutorialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/Table.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/income/CoinsDropManager.h"

namespace game {

namespace {

// A tip coin's value label (child 0) and sprite (child 1), or nulls when it lacks them.
struct CoinParts {
    eng::TextRenderer* label = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
};

CoinParts PartsOf(eng::GameObject& coin) {
    CoinParts parts;
    eng::Transform& t = coin.transform();
    // Both children are needed, so a coin with fewer than two gives two nulls. With enough
    // children, either pointer can still be null if its component is absent, which is why callers
    // test them.
    if (t.childCount() > 1) {
        parts.label = t.GetChild(0).gameObject().GetComponent<eng::TextRenderer>();
        parts.sprite = t.GetChild(1).gameObject().GetComponent<eng::SpriteRenderer>();
    }
    return parts;
}

}  // namespace

void TipsTutorialManager::Fields(eng::FieldVisitor& v) {
    v.Field("coinsDropManager", coinsDropManager);
    v.Field("tipArrow", tipArrow);
    v.Field("Fader", Fader);
    v.Field("postTutorialDropChancePercent", postTutorialDropChancePercent);
}

bool TipsTutorialManager::IsTutorialCompleted() const {
    return eng::PlayerPrefs::GetInt(kCompletedKey, 0) == 1;
}

void TipsTutorialManager::Start() {
    if (!coinsDropManager) {
        eng::Debug::LogError("TipsTutorialManager: coinsDropManager is not assigned.");
        return;
    }
    // Once completed, the tutorial adds no listeners; it only sets the normal drop chance.
    if (IsTutorialCompleted()) {
        coinsDropManager->SetDropChance(postTutorialDropChancePercent);
        return;
    }
    // Every offer at a table without a coin drops one until the first coin is marked.
    coinsDropManager->SetDropChance(100);
    // The lambdas capture this, so the ids are kept to remove them before the component goes away.
    droppedListener_ = coinsDropManager->OnCoinDropped.Add(
        [this](Table* table, eng::GameObject* coin) { ShowTipArrow(table, coin); }, this);
    clearedListener_ = coinsDropManager->OnCoinCleared.Add(
        [this](Table* table) { CompleteTutorial(table); }, this);
}

void TipsTutorialManager::OnDestroy() { Unsubscribe(); }

void TipsTutorialManager::Unsubscribe() {
    if (CoinsDropManager* drops = coinsDropManager.get()) {
        drops->OnCoinDropped.Remove(droppedListener_);
        drops->OnCoinCleared.Remove(clearedListener_);
    }
    droppedListener_ = clearedListener_ = 0;
}

void TipsTutorialManager::ShowTipArrow(Table* table, eng::GameObject* coin) {
    // Only the first coin is marked: with the subscription gone, later drops do not come here, and
    // coin_order and number_order keep that coin's values.
    if (coinsDropManager) coinsDropManager->OnCoinDropped.Remove(droppedListener_);
    droppedListener_ = 0;
    if (tipArrow) {
        if (table && table->Position)
            tipArrow->transform().SetPosition(table->Position->position());
        tipArrow->SetActive(true);
    }
    if (Fader) Fader->SetActive(true);
    // The normal chance returns before the checks on the coin, so the forced drops end even when
    // the coin cannot be raised.
    if (coinsDropManager) coinsDropManager->SetDropChance(postTutorialDropChancePercent);

    if (!coin) return;
    const CoinParts parts = PartsOf(*coin);
    if (!parts.label || !parts.sprite) {
        eng::Debug::LogError(
            "TipsTutorialManager: the tip coin has no value label as its first child and sprite "
            "as its second; its draw order is left as it is.");
        return;
    }
    tutor_coin = coin;
    // The orders are read before they are raised, since CompleteTutorial writes them back: a
    // sprite at 5 and a label at 6 both go to 100 and later return to 5 and 6.
    coin_order = parts.sprite->sortingOrder;
    number_order = parts.label->sortingOrder;
    // SortingOrderFix stays off while the coin is marked, so that the raised orders stand.
    if (auto* fix = coin->GetComponent<SortingOrderFix>()) fix->SetEnabled(false);
    parts.sprite->sortingOrder = kRaisedOrder;
    parts.label->sortingOrder = kRaisedOrder;
}

void TipsTutorialManager::CompleteTutorial(Table* /*table*/) {
    eng::PlayerPrefs::SetInt(kCompletedKey, 1);
    eng::PlayerPrefs::Save();
    // tutor_coin is null if no coin was raised or the coin no longer exists; then there is no draw
    // order to restore.
    if (eng::GameObject* coin = tutor_coin.get()) {
        if (auto* fix = coin->GetComponent<SortingOrderFix>()) fix->SetEnabled(true);
        const CoinParts parts = PartsOf(*coin);
        if (parts.sprite) parts.sprite->sortingOrder = coin_order;
        if (parts.label) parts.label->sortingOrder = number_order;
    }
    if (tipArrow) tipArrow->SetActive(false);
    if (Fader) Fader->SetActive(false);
    if (coinsDropManager) coinsDropManager->OnCoinCleared.Remove(clearedListener_);
    clearedListener_ = 0;
}

}  // namespace game
