/*
 * Fills a single button with the cheapest booster that is affordable and not yet bought.
 * RecommendBoosters scans the shop's entries and passes its choice to InitializeButton, or hides
 * the button when there is none. FollowPanel, called from Update among others, compares the shop
 * panel with isActiveMultiplicatorPanel and reports a change to PanelChanged: opening hides the
 * button, closing asks for a new choice.
 */
#include "game/income/BoosterRecommendationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/income/MultiplicatorManager.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"

namespace game {

namespace {

// Prices from here on are never recommended.
const Money& PriceBound() {
    // Built once, on the first call, and shared by later scans.
    static const Money bound("1000000000000000000");
    return bound;
}

}  // namespace

void BoosterRecommendationManager::Fields(eng::FieldVisitor& v) {
    v.Field("isActiveRecomendBoosters", isActiveRecomendBoosters);
    v.Field("buttonMain", buttonMain);
    v.Field("buttonBuy", buttonBuy);
    v.Field("costText", costText);
    v.Field("boosterImage", boosterImage);
    v.Field("descriptionTextLocalizer", descriptionTextLocalizer);
    v.Field("effectTextLocalizer", effectTextLocalizer);
    v.Field("multiplicatorManager", multiplicatorManager);
    v.Field("currencyManager", currencyManager);
    v.Field("boosterPanel", boosterPanel);
}

void BoosterRecommendationManager::Update() { FollowPanel(); }

void BoosterRecommendationManager::RecommendBoosters() {
    // Brings the flag up to date first, since the panel may have changed after the last Update and
    // the check below depends on it.
    FollowPanel();
    if (!isActiveRecomendBoosters || isActiveMultiplicatorPanel) return;
    if (!multiplicatorManager || !currencyManager) {
        eng::Debug::LogError(
            "BoosterRecommendationManager: multiplicatorManager or currencyManager is not "
            "assigned; no booster is recommended.");
        return;
    }
    Money best = PriceBound();
    MultiplicatorButtonData* chosen = nullptr;
    for (MultiplicatorButtonData& entry : multiplicatorManager->GetButtons()) {
        if (entry.multiplicatorUsed) continue;
        const Money cost = entry.cost.Value();
        // The strict comparison keeps the earlier of equal prices and excludes a price equal to
        // the bound. With 500 coins and prices 800, 300, 200 and 200, the third entry is chosen.
        if (currencyManager->HasEnoughCoins(cost) && cost < best) {
            best = cost;
            chosen = &entry;
        }
    }
    if (chosen)
        InitializeButton(*chosen);
    else
        DisableAllButtons();
}

void BoosterRecommendationManager::InitializeButton(MultiplicatorButtonData& buttonData) {
    if (buttonMain) buttonMain->SetActive(true);
    if (costText) costText->text = CurrencyConverter::ConvertCurrency(buttonData.cost.Value());
    if (boosterImage) boosterImage->sprite = buttonData.boosterSprite;
    if (buttonBuy && multiplicatorManager) {
        // The button is reused for each recommendation; without this, a press would also activate
        // the boosters offered before.
        buttonBuy->onClick.RemoveAllListeners();
        // The id serves as the position in GetButtons. The listener keeps this index and a shop
        // reference instead of a reference to the entry, and looks the entry up again on the
        // press. A negative id becomes a huge size_t and fails the range check there.
        const size_t index = static_cast<size_t>(buttonData.id_Bosster);
        eng::Ref<MultiplicatorManager> shop = multiplicatorManager;
        buttonBuy->onClick.AddListener([shop, index] {
            if (shop && index < shop->GetButtons().size())
                shop->ActivateBooster(shop->GetButtons()[index]);
        });
    }
    const std::string table =
        multiplicatorManager ? multiplicatorManager->GetlocalizationTableName() : std::string();
    if (descriptionTextLocalizer) descriptionTextLocalizer->Bind(table, buttonData.descriptionKey);
    if (effectTextLocalizer) effectTextLocalizer->Bind(table, buttonData.effectKey);
}

void BoosterRecommendationManager::DisableAllButtons() {
    if (buttonMain) buttonMain->SetActive(false);
}

void BoosterRecommendationManager::EnabledPanelMultuplication() {
    // With a panel assigned, its real state decides and this call only reads it sooner than Update
    // would. Without one, each call flips the flag: starting from false, the first call counts as
    // opening and the second as closing.
    if (boosterPanel) {
        FollowPanel();
        return;
    }
    const bool wasOpen = isActiveMultiplicatorPanel;
    isActiveMultiplicatorPanel = !isActiveMultiplicatorPanel;
    PanelChanged(wasOpen);
}

bool BoosterRecommendationManager::AnyBoostersAvailable() const {
    return multiplicatorManager && currencyManager &&
           multiplicatorManager->AnyAffordable(*currencyManager);
}

void BoosterRecommendationManager::FollowPanel() {
    if (!boosterPanel) return;
    const bool open = boosterPanel->activeInHierarchy();
    if (open == isActiveMultiplicatorPanel) return;
    const bool wasOpen = isActiveMultiplicatorPanel;
    // Must be set before PanelChanged, which can call RecommendBoosters and so come back into
    // FollowPanel. The second pass then finds the flag equal to the panel and returns; with the
    // old value the calls would repeat without end.
    isActiveMultiplicatorPanel = open;
    PanelChanged(wasOpen);
}

void BoosterRecommendationManager::PanelChanged(bool wasOpen) {
    // wasOpen is the state before the change, so true means the shop has just closed.
    if (wasOpen && AnyBoostersAvailable())
        RecommendBoosters();
    else
        DisableAllButtons();
}

}  // namespace game
