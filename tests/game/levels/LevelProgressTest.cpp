// The level progress on the real level: two bars counting dish levels above the first, the
// finish button unlocked once the count is full, announced once, and the bars frozen from then.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/kitchen/UpgradeStation.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/levels/LevelScene.h"

namespace leveltest {
namespace {

// Each test writes a save with chosen dish levels and boosters, opens a shortened Level_1 on it
// and reads the progress back from the bottom bar, the level list and the finish button. The
// variant has to be registered before the scene is opened by name, and the bars mean something
// only after the wallet's first refresh. A test that counts announcements subscribes before
// opening, since that refresh may already announce. The handlers capture a local by reference; the
// fixture's clean-up clears the static event between tests.
class LevelProgress : public LevelScene {
  protected:
    // Level_1 with dishes that go up to level 10.
    void OpenWithDishesAt(std::vector<int> levels, int boosters = 12) {
        // Only the level cap changes, so a full count takes 9 steps per dish and the rest of the
        // scene stays as in the game.
        RegisterVariant("Level_1", "ShortLevel", [](ojson& doc) {
            Override(doc, "kitchen",
                     {{"object", "menu"},
                      {"components",
                       {{{"type", "MenuManager"}, {"fields", {{"maxLevelsForStations", 10}}}}}}});
        });
        game::GameData save;
        save.ToTheNextLevel = false;
        // Enough coins that the price does not stop the upgrade bought in a test.
        save.coins = "1000000000";
        save.multiplicatorSaveData = BoostersBought(boosters);
        const char* names[] = {"dish_01", "dish_02", "dish_03", "dish_04"};
        // At most four levels fit, one per name. A level of 0 gives a dish with no station bought
        // and not yet available.
        for (size_t i = 0; i < levels.size(); ++i)
            save.dishSaveData.push_back(DishAt(names[i], levels[i], levels[i] > 0 ? 1 : 0));
        Open("ShortLevel", save);
        Seconds(0.5);  // the wallet's first refresh counts the progress
    }
    eng::Slider& Bar() { return *Find(kLevelBar).GetComponent<eng::Slider>(); }
    eng::Slider& ListBar() {
        return *Find("LevelsCanvas/PanelLevels/Window/ProgressBar").GetComponent<eng::Slider>();
    }
    eng::Button& Finish() { return *Find(kFinishButton).GetComponent<eng::Button>(); }
    std::string FinishSprite() {
        const eng::Sprite* s = Find(kFinishButton).GetComponent<eng::Image>()->sprite;
        return s ? s->name : "";
    }
};

TEST_F(LevelProgress, TheLastUpgradeFillsBothBarsAndUnlocksTheFinishOnce) {
    int announced = 0;
    game::LevelProgressManager::OnFullProgressAchieved.Add([&] { ++announced; });
    OpenWithDishesAt({10, 10, 10, 9});
    // 4 dishes x 9 levels above the first, and the shop's 12 boosters.
    EXPECT_FLOAT_EQ(Bar().maxValue(), 48);
    // 9 + 9 + 9 + 8 dish levels and 12 boosters make 47, one short of full.
    EXPECT_FLOAT_EQ(Bar().value(), 47);
    EXPECT_FLOAT_EQ(ListBar().maxValue(), 48);
    EXPECT_FLOAT_EQ(ListBar().value(), 47);
    EXPECT_FALSE(Finish().interactable);
    EXPECT_EQ(FinishSprite(), "button_grey");
    EXPECT_FALSE(Find(kBadge).activeSelf());
    EXPECT_EQ(announced, 0);

    The<game::UpgradeStation>().OnUpgradeButtonClicked("dish_04");
    EXPECT_FLOAT_EQ(Bar().value(), 48);
    EXPECT_FLOAT_EQ(ListBar().value(), 48);
    EXPECT_TRUE(Finish().interactable);
    EXPECT_EQ(FinishSprite(), "button");
    EXPECT_TRUE(Find(kBadge).activeSelf());
    EXPECT_EQ(announced, 1);

    // Full stays full: later balance changes neither recount nor announce again.
    auto& menu = The<game::MenuManager>();
    // A recount would now give 40, as this dish would add 1 instead of 9; the coins below change
    // the balance that could set it off.
    menu.Dishes()[0].currentLevel = 2;
    The<game::CurrencyManager>().AddCoins(game::Money(5));
    EXPECT_FLOAT_EQ(Bar().value(), 48);
    EXPECT_TRUE(Finish().interactable);
    EXPECT_EQ(announced, 1);
}

TEST_F(LevelProgress, DishesAtLevelOneOrNotYetBoughtCountNothing) {
    OpenWithDishesAt({1, 0, 2, 5}, 3);
    EXPECT_FLOAT_EQ(Bar().maxValue(), 48);
    // The dish at level 0 adds 0, not -1, so it takes nothing from the others: 8 in all.
    EXPECT_FLOAT_EQ(Bar().value(), 0 + 0 + 1 + 4 + 3);
    EXPECT_FALSE(Finish().interactable);
}

TEST_F(LevelProgress, EveryDishAtItsLastLevelIsNotEnoughWithoutEveryBooster) {
    OpenWithDishesAt({10, 10, 10, 10}, 11);
    // 36 dish levels and 11 boosters.
    EXPECT_FLOAT_EQ(Bar().value(), 47);
    EXPECT_FALSE(Finish().interactable);
    EXPECT_FALSE(Find(kBadge).activeSelf());
}

TEST_F(LevelProgress, AReopenedFullLevelIsAnnouncedAtTheFirstRefresh) {
    int announced = 0;
    // Added after opening, this handler would miss the announcement.
    game::LevelProgressManager::OnFullProgressAchieved.Add([&] { ++announced; });
    OpenWithDishesAt({10, 10, 10, 10});
    EXPECT_TRUE(Finish().interactable);
    EXPECT_TRUE(Find(kBadge).activeSelf());
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace leveltest
