/*
 * Ties a station tag to both a panel and a dish, and keeps the panels' contents in step with that
 * dish. Activating a tag finds the two, shows and fills the chosen panel, resumes the animations
 * of the others to close them, and then closes the purchase panels. Filling takes two steps, first
 * the texts and then the stars with the bar, so the second step has the last word on the bar's
 * range and value.
 */
#include "game/kitchen/CookingStationUIManager.h"

#include <string>

#include "engine/anim/FeedbackSequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/ITextSink.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/StationPurchaseUIManager.h"
#include "game/money/CurrencyConverter.h"

namespace game {

void CookingStationUIManager::Fields(eng::FieldVisitor& v) {
    v.Field("stationPanelPairs", stationPanelPairs);
    v.Field("menuManager", menuManager);
    v.Field("stationPurchaseUIManager", stationPurchaseUIManager);
    v.Field("audioOpenStation", audioOpenStation);
}

Dish* CookingStationUIManager::DishOf(const StationPanelPair& pair) const {
    return menuManager ? menuManager->FindDish(pair.stationTag) : nullptr;
}

void CookingStationUIManager::Start() {
    for (StationPanelPair& pair : stationPanelPairs)
        if (Dish* dish = DishOf(pair)) InitializeStarImages(*dish, pair);
}

void CookingStationUIManager::InitializeStarImages(const Dish& dish, StationPanelPair& pair) {
    if (!pair.dishUIInfo.IsPresent()) return;
    auto& stars = pair.dishUIInfo.starImages;
    // Images without an unlock level are hidden: with 3 levels and 5 images, images 0 to 2 show
    // and 3 and 4 do not.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject().SetActive(i < dish.starUnlockLevels.size());
}

void CookingStationUIManager::ActivatePanel(std::string stationTag) {
    // A spot whose dish has no panel, or whose panel names no dish, opens nothing: an empty or
    // undrawn panel would show another dish's numbers or none at all.
    StationPanelPair* target = GetStationPanelPair(stationTag);
    if (!target) {
        eng::Debug::LogError("Панель улучшения для " + stationTag + " не найдена.");
        return;
    }
    if (!DishOf(*target)) {
        eng::Debug::LogError("Блюдо с именем " + stationTag + " не найдено в меню.");
        return;
    }
    // One pass both opens and closes. The target opens only while it is inactive; if it is already
    // showing, it drops to the second branch with all the others, which is what makes a second tap
    // on the same spot close the panel.
    for (StationPanelPair& pair : stationPanelPairs) {
        if (&pair == target && pair.panel && !pair.panel->activeInHierarchy()) {
            pair.panel->SetActive(true);
            if (pair.animationPanel) pair.animationPanel->Play();
            UpdateDishInfoUI(pair);
            UpdateStarsAndProgress(pair);
            if (audioOpenStation) audioOpenStation->Play();
        } else if (pair.animationPanel) {
            pair.animationPanel->Resume();
        }
    }
    // Reached whether the target was opened or closed. The early returns above skip it, so a
    // failed lookup changes no panel of either kind.
    if (stationPurchaseUIManager) stationPurchaseUIManager->CloseAllBuyedPanels();
}

void CookingStationUIManager::CloseAllUpgradePanels() {
    for (StationPanelPair& pair : stationPanelPairs)
        if (pair.animationPanel) pair.animationPanel->Resume();
}

void CookingStationUIManager::UpdateDishInfoUI(StationPanelPair& pair) {
    Dish* dish = DishOf(pair);
    DishUIInfo& ui = pair.dishUIInfo;
    // A dish can only be found through menuManager, so past this check menuManager is known to be
    // set and is used without another test.
    if (!dish || !ui.IsPresent()) return;
    if (ui.preparationTimeText)
        ui.preparationTimeText->text =
            eng::Culture::FormatFloatGeneral(dish->curentPreparationTime) + "s";
    if (ui.levelText) ui.levelText->text = std::to_string(dish->currentLevel);
    if (ui.upgradeCostText)
        ui.upgradeCostText->text =
            CurrencyConverter::ConvertCurrency(dish->currentUpgradeCost.Value());
    if (ui.rewardText)
        ui.rewardText->text = CurrencyConverter::ConvertCurrency(dish->currentReward.Value());
    if (ui.nameDishTextLocalizer)
        BindLabel(*ui.nameDishTextLocalizer, menuManager->localizationTableDish, dish->nameDishKey);
    // Must come after the cost is written above, since "MAX" replaces that price. The test is "at
    // or above", so a dish past the maximum is drawn the same way.
    if (dish->currentLevel >= menuManager->GetMaxLevelsForStations()) {
        if (ui.upgradeCostText) ui.upgradeCostText->text = "MAX";
        if (eng::Slider* slider = ui.progressSlider.get()) {
            slider->SetValue(slider->maxValue());
            if (eng::RectTransform* fill = slider->fillRect.get())
                if (auto* image = fill->gameObject().GetComponent<eng::Image>())
                    image->color = kMaxLevelFill;
        }
    }
}

void CookingStationUIManager::UpdateStarsAndProgress(StationPanelPair& pair) {
    Dish* dish = DishOf(pair);
    DishUIInfo& ui = pair.dishUIInfo;
    if (!dish || !ui.IsPresent()) return;
    const int32_t stars = dish->currentStars;
    const std::vector<int32_t>& levels = dish->starUnlockLevels;
    // The star count may exceed the number of images, so both bound the loop. Stars not yet earned
    // are left untouched.
    for (int32_t i = 0; i < stars && i < static_cast<int32_t>(ui.starImages.size()); ++i) {
        if (eng::Image* image = ui.starImages[i].get()) {
            image->sprite = menuManager->activeStarSprite;
            image->gameObject().SetActive(true);
        }
    }
    eng::Slider* slider = ui.progressSlider.get();
    if (!slider) return;
    // Once every unlock level is reached there is no next goal, so the bar is shown full as 1 of
    // 1. The check also keeps levels[stars] below inside the vector, including for an empty list.
    if (stars < 0 || stars >= static_cast<int32_t>(levels.size())) {
        slider->SetMaxValue(1);
        slider->SetValue(1);
        return;
    }
    // The bar covers only the stretch between two stars. With unlock levels 10, 25 and 50, one
    // star and dish level 16, prev is 10, the maximum is 25 - 10 = 15 and the value is 16 - 10 =
    // 6. Before the first star the stretch starts at 0.
    int32_t prev = stars > 0 ? levels[stars - 1] : 0;
    slider->SetMaxValue(static_cast<float>(levels[stars] - prev));
    slider->SetValue(static_cast<float>(dish->currentLevel - prev));
}

void CookingStationUIManager::BindLabel(eng::LocalizedText& label, const std::string& table,
                                        const std::string& key) {
    eng::GameObject& go = label.gameObject();
    if (!go.GetComponent<eng::ITextSink>())
        if (eng::Text* text = go.GetComponent<eng::Text>()) {
            // The sink is kept after this call returns, so it holds its own reference to the text
            // component and tests it before each write.
            eng::Ref<eng::Text> target(text);
            label.SetSink([target](const std::string& s) {
                if (target) target->text = s;
            });
        }
    // Binding comes last so that the sink is already in place for any text that binding delivers.
    label.Bind(table, key);
}

// The first pair with the tag wins when tags repeat. The result points into stationPanelPairs and
// must not be kept across a change to that vector's size.
StationPanelPair* CookingStationUIManager::GetStationPanelPair(const std::string& dishName) {
    for (StationPanelPair& pair : stationPanelPairs)
        if (pair.stationTag == dishName) return &pair;
    return nullptr;
}

// Zero is also returned when menuManager is unset, so a caller cannot tell an unknown dish from
// one whose upgrade costs nothing.
BigIntegerValue CookingStationUIManager::GetUpgradeCost(const std::string& dishName) {
    if (menuManager)
        if (Dish* dish = menuManager->FindDish(dishName)) return dish->currentUpgradeCost;
    return BigIntegerValue(Money(0));
}

}  // namespace game
