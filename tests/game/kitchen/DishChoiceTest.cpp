#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KitchenTestScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace kitchentest {
namespace {

class DishChoice : public KitchenScene {
  protected:
    // Every dish on the menu and already ordered once, so requests go to the weighted draw.
    void MakeAllOrdered() {
        for (auto& d : menu().dishes) {
            d.SetIsAvailable(true);
            d.isNewlyOpened = true;
        }
    }
    std::string Pick() {
        game::Dish* d = menu().GetRandomDish();
        return d ? d->nameDish : "none";
    }
    std::vector<std::string> Picks(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(Pick());
        return out;
    }
    void OpenStations(game::Dish& d, int n) {
        for (int i = 0; i < n; ++i) d.cookingStations[static_cast<size_t>(i)].SetIsOpen(true);
    }
};

TEST_F(DishChoice, NoAvailableDishIsAnErrorAndNoOrder) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    EXPECT_EQ(menu().GetRandomDish(), nullptr);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "Нет доступных блюд в меню!"));
}

TEST_F(DishChoice, ANeverOrderedDishComesFirstAndOneDishIsAlwaysTheAnswer) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    dish(0).SetIsAvailable(true);
    EXPECT_EQ(Pick(), "dish_01");
    EXPECT_TRUE(dish(0).isNewlyOpened);
    for (const std::string& p : Picks(20)) EXPECT_EQ(p, "dish_01");

    // A dish bought later is asked for at once, whatever the weights say.
    dish(1).SetIsAvailable(true);
    dish(1).baseWeight = 0;
    EXPECT_EQ(Pick(), "dish_02");
    EXPECT_TRUE(dish(1).isNewlyOpened);
}

TEST_F(DishChoice, AFreshSecondStationIsAskedForUntilTheChefTakesItsDoubleOrder) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    MakeAllOrdered();
    OpenStations(dish(0), 1);
    OpenStations(dish(1), 2);
    for (const std::string& p : Picks(10)) EXPECT_EQ(p, "dish_02");
    dish(1).secondStationOpened = true;
    const auto after = Picks(10);
    EXPECT_NE(std::find(after.begin(), after.end(), "dish_01"), after.end());
}

TEST_F(DishChoice, TwoDishesAlternateStrictly) {
    StartMenu({{"dish_01", 10}, {"dish_02", 30}});
    MakeAllOrdered();
    const auto picks = Picks(200);
    for (size_t i = 1; i < picks.size(); ++i) ASSERT_NE(picks[i], picks[i - 1]) << "draw " << i;
}

TEST_F(DishChoice, ThePreviousPickSitsOutAndTheOthersShareByWeight) {
    StartMenu({{"dish_01", 10}, {"dish_02", 20}, {"dish_03", 30}});
    MakeAllOrdered();
    const auto picks = Picks(30000);
    std::map<std::string, int> afterThird;
    bool thirdBackAfterOne = false;
    for (size_t i = 1; i < picks.size(); ++i) {
        ASSERT_NE(picks[i], picks[i - 1]);
        if (picks[i - 1] == "dish_03") ++afterThird[picks[i]];
        if (i >= 2 && picks[i - 2] == "dish_03" && picks[i] == "dish_03") thirdBackAfterOne = true;
    }
    const double n = afterThird["dish_01"] + afterThird["dish_02"];
    ASSERT_GT(n, 1000);
    EXPECT_NEAR(afterThird["dish_01"] / n, 1.0 / 3.0, 0.03);
    EXPECT_NEAR(afterThird["dish_02"] / n, 2.0 / 3.0, 0.03);
    EXPECT_TRUE(thirdBackAfterOne);
}

TEST_F(DishChoice, AQueuedDishDrawsWithItsWeightCutUntilItsOrderLeaves) {
    StartMenu({{"dish_01", 20}, {"dish_02", 10}, {"dish_03", 10}});
    MakeAllOrdered();
    auto order = kitchen().AddOrderToCookQueue({&dish(0)}, nullptr, 1);
    // Scripted draws probe the weights: a draw of r picks the first candidate whose running sum
    // of weights passes r. While queued, dish_01 weighs 20 x 0.55 = 11.
    eng::Random::ScriptInts({11, 10, 0, 11});
    EXPECT_EQ(Picks(4), (std::vector<std::string>{"dish_02", "dish_01", "dish_02", "dish_03"}));

    order->PortionDelivered();
    kitchen().RemoveOrder(order.get());
    // Back to 20 at the first draw after the order left (dish_03, the last pick, sits out).
    eng::Random::ScriptInts({19});
    EXPECT_EQ(Pick(), "dish_01");
    eng::Random::ClearScript();
}

TEST_F(DishChoice, AQueuedDishOfWeightOneCannotBePickedAndTheDrawCanFindNothing) {
    StartMenu({{"dish_01", 1}, {"dish_02", 10}});
    MakeAllOrdered();
    kitchen().AddOrderToCookQueue({&dish(0)}, nullptr, 1);
    // dish_01's weight is cut to 0: the only candidate besides the previous pick weighs nothing.
    EXPECT_EQ(Pick(), "dish_02");
    EXPECT_EQ(Pick(), "none");
    EXPECT_EQ(Pick(), "dish_02");
}

TEST_F(DishChoice, NothingToDrawFromTakesNoRandomNumber) {
    StartMenu({{"dish_01", 0}, {"dish_02", 0}});
    MakeAllOrdered();
    eng::Random::ScriptInts({7});
    EXPECT_EQ(Pick(), "none");
    EXPECT_EQ(eng::Random::ScriptedLeft(), 1u);
    eng::Random::ClearScript();
}

TEST_F(DishChoice, AFixedSeedRepeatsTheSameOrders) {
    StartMenu({{"dish_01", 10}, {"dish_02", 20}, {"dish_03", 30}, {"dish_04", 40}});
    MakeAllOrdered();
    eng::Random::InitState(99);
    const auto first = Picks(100);
    // Draw state as a new scene has it: the same seed gives the same orders again.
    Restart();
    StartMenu({{"dish_01", 10}, {"dish_02", 20}, {"dish_03", 30}, {"dish_04", 40}});
    MakeAllOrdered();
    eng::Random::InitState(99);
    EXPECT_EQ(Picks(100), first);
    EXPECT_GT(std::count(first.begin(), first.end(), "dish_04"), 10);
}

}  // namespace
}  // namespace kitchentest
