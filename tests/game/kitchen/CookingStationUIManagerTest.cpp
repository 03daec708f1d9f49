// What a dish's upgrade panel shows: times, level, cost, reward, the dish's name, stars and the
// bar towards the next star, and the maximum level.
#include <gtest/gtest.h>

#include "PanelTestScene.h"
#include "engine/text/Culture.h"

namespace kitchentest {
namespace {

// The culture is global state. TearDown puts the invariant one back even when a test fails
// halfway, so later tests do not print decimal commas.
class UpgradePanel : public PanelScene {
  protected:
    void TearDown() override {
        eng::Culture::SetCurrent(eng::Culture::Invariant());
        PanelScene::TearDown();
    }
    game::StationPanelPair& Pair() { return cookingUI_->stationPanelPairs[0]; }
    // The tests write to the dish's fields directly, which does not redraw the panel, so they call
    // this after each change.
    void Draw() {
        cookingUI_->UpdateDishInfoUI(Pair());
        cookingUI_->UpdateStarsAndProgress(Pair());
    }
};

TEST_F(UpgradePanel, ShowsTheDishAndItsWayToTheNextStar) {
    BuildRestaurant({{"dish_01", 10, 3, {10, 20}, {10, 25, 50}}}, "0", 60);
    game::Dish& d = dish(0);
    game::DishUIInfo& ui = PanelOf(0);
    // Stars at scene start: one image per star level, the others hidden.
    EXPECT_TRUE(ui.starImages[2]->gameObject().activeSelf());

    // The bar counts from the last star reached to the next. With stars at levels 10, 25 and 50,
    // level 17 gives a length of 25 - 10 = 15 and a value of 17 - 10 = 7. After the third star
    // there is no next one, and the bar is full at 1 of 1.
    const struct {
        int level, stars;
        float max, value;
    } cases[] = {{1, 0, 10, 1}, {17, 1, 15, 7}, {30, 2, 25, 5}, {55, 3, 1, 1}};
    for (const auto& c : cases) {
        d.currentLevel = c.level;
        d.currentStars = c.stars;
        // Refreshes the cost for the new level, which the cost text is then compared with.
        d.RecalcDish(d.nameDish);
        Draw();
        EXPECT_EQ(ui.progressSlider->maxValue(), c.max) << c.level;
        EXPECT_EQ(ui.progressSlider->value(), c.value) << c.level;
        EXPECT_EQ(ui.levelText->text, std::to_string(c.level));
        EXPECT_EQ(ui.upgradeCostText->text,
                  game::CurrencyConverter::ConvertCurrency(d.currentUpgradeCost.Value()));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(ui.starImages[s]->sprite == menu().activeStarSprite, s < c.stars)
                << c.level << " star " << s;
    }
    EXPECT_EQ(ui.nameDishTextLocalizer->entry, "dish_01_name");

    // The time follows the device's culture.
    d.curentPreparationTime = 2.5f;
    Draw();
    EXPECT_EQ(ui.preparationTimeText->text, "2.5s");
    eng::Culture::SetCurrent(eng::Culture::RuRU());
    Draw();
    EXPECT_EQ(ui.preparationTimeText->text, "2,5s");
    d.curentPreparationTime = 3;
    Draw();
    EXPECT_EQ(ui.preparationTimeText->text, "3s");

    // At the maximum level: "MAX" and a full green bar.
    d.currentLevel = 60;
    // The level alone is enough here: the dish is not recalculated, and the panel must still
    // replace the cost with the word.
    Draw();
    EXPECT_EQ(ui.upgradeCostText->text, "MAX");
    EXPECT_EQ(ui.progressSlider->value(), ui.progressSlider->maxValue());
    auto* fill = ui.progressSlider->fillRect->gameObject().GetComponent<eng::Image>();
    EXPECT_EQ(fill->color, (eng::Color{0, 1, 0, 1}));
}

TEST_F(UpgradePanel, ApanelWithoutItsDishOpensNothing) {
    BuildRestaurant({{"dish_01"}}, "0");
    EXPECT_EQ(cookingUI_->GetUpgradeCost("dish_09").ToString(), "0");
    EXPECT_EQ(cookingUI_->GetUpgradeCost("dish_01").ToString(),
              dish(0).currentUpgradeCost.ToString());
    // The panel can now be found by its tag but the menu has no such dish, which gives the dish
    // error. The later dish_05 has no panel at all and gives the other error.
    Pair().stationTag = "dish_09";
    cookingUI_->ActivatePanel("dish_09");
    Settle();
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "Блюдо с именем dish_09 не найдено в меню."));
    EXPECT_FALSE(UpgradePanelOpen(0));
    cookingUI_->ActivatePanel("dish_05");
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "Панель улучшения для dish_05 не найдена."));
}

}  // namespace
}  // namespace kitchentest
