/*
 * Checks how dish records travel between the menu and the save file, and how stations open or
 * appear as a box on the way. Saves are either written by the menu itself, through
 * ActivateStationsForDish, or built by hand with Record and loaded before StartMenu, since the
 * records are applied when the menu starts. Results are read from the dish fields, from the look
 * of each station, from the save file and from the debug log. Messages in the log are matched by
 * their text, so rewording one means changing the test too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KitchenTestScene.h"
#include "engine/core/Debug.h"
#include "game/core/SaveSystem.h"

namespace kitchentest {
namespace {

using MenuSave = KitchenScene;
using Look = KitchenScene::Look;

// Turns a dish into one look per station, in station order, so that a single comparison covers the
// whole row.
std::vector<Look> Looks(const game::Dish& d) {
    std::vector<Look> out;
    for (const auto& s : d.cookingStations) out.push_back(KitchenScene::LookOf(s));
    return out;
}

TEST_F(MenuSave, RecordsRoundTripAndAShownButUntappedBoxLoadsOpen) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    // dish_01 was bought, its first station opened and it reached level 10, which shows the box
    // of its second station; the player never tapped that box.
    game::Dish& d = dish(0);
    // The play so far is set up by hand. The station group must be switched on, because LookOf
    // asks for activeInHierarchy and would call each station absent under an inactive parent.
    d.SetIsAvailable(true);
    d.cookingStations[0].SetIsPurchased(true);
    d.stationManager->SetActive(true);
    menu().ActivateSpecificStation("dish_01", 0);
    d.currentLevel = 10;
    d.currentStars = 1;
    d.currentBoosReward = 2;
    d.currentBoosPreparationTime = 1.5f;
    d.isNewlyOpened = true;
    menu().ActivateStationsForDish("dish_01");  // saves the records
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Open, Look::Box, Look::Absent}));

    const game::GameData saved = game::SaveSystem::LoadGameData();
    ASSERT_EQ(saved.dishSaveData.size(), 2u);
    const game::DishSaveData& r = saved.dishSaveData[0];
    EXPECT_EQ(r.DishName, "dish_01");
    // The second flag is true although the box was never tapped: showing the box is enough to
    // record the station. That is why it comes back open after the restart.
    EXPECT_EQ(r.ISPurchased, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(r.CurrentLevel, 10);
    EXPECT_EQ(r.CurrentStars, 1);
    EXPECT_EQ(r.CurrentBoosReward, 2);
    EXPECT_EQ(r.CurrentBoosPreparationTime, 1.5f);
    EXPECT_TRUE(r.IsNewlyOpened && r.IsAvalibleDish);
    // SecondStationOpened stays false even with the second purchased flag set, so the two must not
    // be taken for the same thing.
    EXPECT_FALSE(r.SecondStationOpened || r.MaxLevelReached);
    EXPECT_EQ(saved.dishSaveData[1].DishName, "dish_02");
    EXPECT_EQ(saved.dishSaveData[1].ISPurchased, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(saved.dishSaveData[1].IsAvalibleDish);

    // The restart begins a new engine, so d must not be used after this point; the dish is fetched
    // again as loaded once the menu has been rebuilt.
    Restart();
    LoadSave(saved);
    StartMenu({{"dish_01"}, {"dish_02"}});
    game::Dish& loaded = dish(0);
    EXPECT_TRUE(loaded.IsAvailable());
    EXPECT_TRUE(loaded.stationManager->activeSelf());
    EXPECT_FALSE(loaded.buyStation->activeSelf());
    EXPECT_EQ(Looks(loaded), (std::vector<Look>{Look::Open, Look::Open, Look::Absent}));
    EXPECT_TRUE(loaded.cookingStations[1].IsOpen() && loaded.cookingStations[1].IsPurchased());
    EXPECT_EQ(loaded.currentLevel, 10);
    EXPECT_EQ(loaded.currentStars, 1);
    // The base time of 3 divided by the saved 1.5 gives 2.
    EXPECT_EQ(loaded.curentPreparationTime, 2.0f);
    EXPECT_EQ(loaded.currentUpgradeCost.ToString(), "15");
    EXPECT_EQ(loaded.currentReward.ToString(), "76");  // 38 at level 10, times the factor 2
    EXPECT_TRUE(loaded.isNewlyOpened);
    // The dish that was not bought keeps the scene's state.
    EXPECT_FALSE(dish(1).IsAvailable());
    EXPECT_FALSE(dish(1).stationManager->activeSelf());
    EXPECT_TRUE(dish(1).buyStation->activeSelf());
}

TEST_F(MenuSave, PurchasedFlagsApplyByIndexAndMakeTheDishAvailable) {
    game::GameData data;
    data.ToTheNextLevel = false;
    // The records are out of menu order and one names a dish the menu lacks, which shows that they
    // are matched by name. Only the flags inside a record go by index.
    data.dishSaveData = {Record("dish_02", {false, true}),
                         Record("dish_01", {true, false, true, true, true}),
                         Record("dish_09", {true}), Record("dish_03", {false}, 4)};
    data.dishSaveData[3].IsAvalibleDish = true;
    LoadSave(data);
    StartMenu({{"dish_01"}, {"dish_02"}, {"dish_03"}});

    // A true flag makes the dish available even though the record says otherwise; the extra
    // flags of a longer list are ignored.
    EXPECT_TRUE(dish(0).IsAvailable());
    EXPECT_FALSE(dish(0).buyStation->activeSelf());
    EXPECT_EQ(Looks(dish(0)), (std::vector<Look>{Look::Open, Look::Absent, Look::Open}));
    // A shorter list leaves the further stations as the scene has them.
    EXPECT_TRUE(dish(1).IsAvailable());
    // The flags {false, true} open the second station while the first keeps its closed box, so a
    // station does not need the one before it to be bought.
    EXPECT_EQ(Looks(dish(1)), (std::vector<Look>{Look::Box, Look::Open, Look::Absent}));
    EXPECT_FALSE(dish(1).cookingStations[0].IsOpen());
    // Available without a bought station: on the menu, but its place still shows the purchase spot.
    EXPECT_TRUE(dish(2).IsAvailable());
    EXPECT_TRUE(dish(2).buyStation->activeSelf());
    EXPECT_FALSE(dish(2).stationManager->activeSelf());
    EXPECT_EQ(dish(2).currentLevel, 4);
    // An unknown dish name and a flag list of the wrong length are both accepted without a
    // warning.
    EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved dish"));
}

TEST_F(MenuSave, SaveValuesThatWouldBreakPlayAreRepairedWithAWarning) {
    // One row holds the saved values, the values wanted after loading and a piece of the expected
    // warning. The limits come from the setup: level 30 is the default maximum, three star levels
    // cap the stars at 3, and the base time is 3, so divisor 2 gives 1.5.
    struct Case {
        const char* what;
        int level, stars, reward;
        float divisor;
        int wantLevel, wantStars, wantReward;
        float wantTime;
        const char* warning;  // nullptr: none expected
    };
    // NaN is false in every ordered comparison, so a plain test for zero or less lets it through,
    // and an infinite divisor would make the time 0. Both rows match only the field name, as the
    // printed form of such numbers varies.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"fine", 12, 2, 3, 2, 12, 2, 3, 1.5f, nullptr},
        {"level 0 is level 1", 0, 0, 1, 1, 1, 0, 1, 3, nullptr},
        {"negative level", -4, 0, 1, 1, 1, 0, 1, 3, nullptr},
        {"level above the maximum", 1000, 0, 1, 1, 30, 0, 1, 3, "CurrentLevel 1000"},
        {"negative stars", 5, -1, 1, 1, 5, 0, 1, 3, "CurrentStars -1"},
        {"more stars than star levels", 5, 9, 1, 1, 5, 3, 1, 3, "CurrentStars 9"},
        {"zero reward factor", 5, 0, 0, 1, 5, 0, 1, 3, "CurrentBoosReward 0"},
        {"negative reward factor", 5, 0, -3, 1, 5, 0, 1, 3, "CurrentBoosReward -3"},
        {"zero divisor", 5, 0, 1, 0, 5, 0, 1, 3, "CurrentBoosPreparationTime 0"},
        {"negative divisor", 5, 0, 1, -2, 5, 0, 1, 3, "CurrentBoosPreparationTime -2"},
        {"NaN divisor", 5, 0, 1, nan, 5, 0, 1, 3, "CurrentBoosPreparationTime"},
        {"infinite divisor", 5, 0, 1, INFINITY, 5, 0, 1, 3, "CurrentBoosPreparationTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new engine and an empty log, so a warning left by an earlier row cannot
        // satisfy or fail a later one. Clearing after the restart also drops whatever the restart
        // logged.
        Restart();
        eng::Debug::ClearRecords();
        game::GameData data;
        data.ToTheNextLevel = false;
        data.dishSaveData = {Record("dish_01", {true}, c.level)};
        data.dishSaveData[0].CurrentStars = c.stars;
        data.dishSaveData[0].CurrentBoosReward = c.reward;
        data.dishSaveData[0].CurrentBoosPreparationTime = c.divisor;
        LoadSave(data);
        StartMenu({{"dish_01"}});
        const game::Dish& d = dish(0);
        EXPECT_EQ(d.currentLevel, c.wantLevel);
        EXPECT_EQ(d.currentStars, c.wantStars);
        EXPECT_EQ(d.currentBoosReward, c.wantReward);
        EXPECT_EQ(d.curentPreparationTime, c.wantTime);
        EXPECT_GE(d.currentReward.Value(), 13);  // never a negative or zero reward
        if (c.warning)
            EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, c.warning));
        else
            EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved dish"));
    }
}

TEST_F(MenuSave, AnUnlockLevelShowsOneBoxPerCallAndSavesIt) {
    // Base weight 10, three stations, and unlock levels 10, 10 and 20.
    StartMenu({{"dish_01", 10, 3, {10, 10, 20}}});
    game::Dish& d = dish(0);
    d.SetIsAvailable(true);
    d.cookingStations[0].SetIsPurchased(true);
    d.stationManager->SetActive(true);
    d.currentLevel = 9;
    menu().ActivateStationsForDish("dish_01");
    // The purchased flag alone does not open a station: the first one still shows its box, because
    // ActivateSpecificStation was not called.
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Box, Look::Absent, Look::Absent}));
    // Level 9 is not in the unlock list, so the call adds no box and writes no save.
    EXPECT_TRUE(game::SaveSystem::LoadGameData().dishSaveData.empty());  // nothing to save yet

    d.currentLevel = 10;  // listed twice: still one box
    menu().ActivateStationsForDish("dish_01");
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Box, Look::Box, Look::Absent}));
    EXPECT_EQ(game::SaveSystem::LoadGameData().dishSaveData.at(0).ISPurchased,
              (std::vector<bool>{true, true, false}));

    // Going on from two boxes, the first call at level 20 adds the third. The second call finds no
    // absent station and must leave the row as it is.
    d.currentLevel = 20;
    menu().ActivateStationsForDish("dish_01");
    menu().ActivateStationsForDish("dish_01");  // every station is there: nothing more
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Box, Look::Box, Look::Box}));

    menu().ActivateStationsForDish("dish_07");
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "Блюдо с именем dish_07 не найдено в меню."));
}

TEST_F(MenuSave, OpeningABoxShowsTheStationAndBadRequestsChangeNothing) {
    StartMenu({{"dish_01"}});
    game::Dish& d = dish(0);
    d.stationManager->SetActive(true);
    menu().ActivateSpecificStation("dish_01", 0);
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Open, Look::Absent, Look::Absent}));
    EXPECT_TRUE(d.cookingStations[0].IsOpen());
    EXPECT_TRUE(game::SaveSystem::LoadGameData().dishSaveData.empty());  // opening saves nothing

    // Valid indexes are 0 to 2 here, so 3 and -1 test both ends just outside the range.
    menu().ActivateSpecificStation("dish_01", 3);
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "Неверный индекс станции: 3 для блюда dish_01"));
    menu().ActivateSpecificStation("dish_01", -1);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error,
                                     "Неверный индекс станции: -1 для блюда dish_01"));
    menu().ActivateSpecificStation("soup", 0);
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Error, "Блюдо с именем soup не найдено в меню."));
    // The three refused calls must leave the row exactly as the one good call made it.
    EXPECT_EQ(Looks(d), (std::vector<Look>{Look::Open, Look::Absent, Look::Absent}));
}

}  // namespace
}  // namespace kitchentest
