/*
 * Finishes orders at tables and checks when a tip coin drops, what it is worth, what a tap pays
 * and how the pool supplies coins. Finish scripts the random numbers and calls TryDropCoins, which
 * either places a coin from the pool, adds to the coin already on that table or does nothing. The
 * fixture listens to the drop and clear events and keeps them in two vectors, which the tests
 * compare with the table's own flag and coin. Paying runs the other way: a tap in the world
 * credits the wallet, clears the place and later returns the coin to the pool.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IncomeScene.h"
#include "engine/platform/Vibrator.h"

namespace incometest {
namespace {

// The vectors gather events for a whole test, so a test that loops over cases empties `dropped`
// itself before it counts.
class TipCoinTest : public IncomeScene {
  protected:
    void SetUp() override {
        IncomeScene::SetUp();
        // Open comes before the subscriptions, so an event raised while the scene opens is not
        // recorded.
        Open();
        drops().OnCoinDropped.Add([this](game::Table* t, eng::GameObject* c) {
            dropped.push_back({t, c});
        });
        drops().OnCoinCleared.Add([this](game::Table* t) { cleared.push_back(t); });
    }
    // A finished order at the table with the chance roll and the share both scripted.
    void Finish(game::Table& table, int price, int roll, int percent) {
        // The order matters: the chance roll is drawn first and the percentage second. With {14,
        // 20} and a chance of 15, the 14 decides the drop and the 20 sets the value.
        eng::Random::ScriptInts({roll, percent});
        drops().TryDropCoins(&table, price);
        // A refused drop leaves scripted numbers unused. Without this they would feed the next
        // draw, in this test or a later one.
        eng::Random::ClearScript();
    }
    struct Drop {
        game::Table* table;
        eng::GameObject* coin;
    };
    std::vector<Drop> dropped;
    std::vector<game::Table*> cleared;
};

// The roll must be strictly below the chance: 14 hits a chance of 15 and 15 does not. So 0 misses
// a chance of 0, while 99 hits a chance of 100.
TEST_F(TipCoinTest, ACoinDropsOnlyWhenTipsAreOnAndTheChanceHits) {
    struct Case {
        const char* what;
        bool tips, poolIsTip;
        int chance, roll;
        bool drops;
    };
    const Case cases[] = {
        {"tips off", false, true, 100, 0, false},
        {"pool not for tips", true, false, 100, 0, false},
        {"chance 0", true, true, 0, 0, false},
        {"chance 100", true, true, 100, 99, true},
        {"roll below the chance", true, true, 15, 14, true},
        {"roll at the chance", true, true, 15, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drops().isActiveCoinDrop = c.tips;
        drops().coinsPooler->isCoinsTip = c.poolIsTip;
        drops().dropChancePercent = c.chance;
        // A fresh table for each case, because a coin left by an earlier case would grow without
        // any roll and hide the condition under test.
        game::Table& table = AddTable({0, 0, 0});
        dropped.clear();
        Finish(table, 100, c.roll, 20);
        EXPECT_EQ(CoinOn(table) != nullptr, c.drops);
        EXPECT_EQ(table.IsCoinPositionOccupied, c.drops);
        EXPECT_EQ(dropped.size(), c.drops ? 1u : 0u);
    }
}

TEST_F(TipCoinTest, ANewCoinIsAWholeShareOfThePriceAndLiesOnTheCoinPlace) {
    drops().dropChancePercent = 100;
    struct Case {
        int price, percent;
        const char* value;
    };
    // A price below 4 gives a coin worth 0, which still drops and shows 0.
    const Case cases[] = {
        {157, 23, "36"}, {100, 20, "20"}, {100, 30, "30"}, {3, 30, "0"}, {2000, 25, "500"}};
    float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // x moves on before it is used, so the tables stand at -1.8, -0.6, 0.6 and so on. Distinct
        // places make the position check below tell one table's coin place from another's.
        game::Table& table = AddTable({x += 1.2f, -2, 0});
        dropped.clear();
        Finish(table, c.price, 0, c.percent);
        eng::GameObject* coin = CoinOn(table);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(Value(coin), c.value);
        EXPECT_EQ(Label(coin), c.value);
        EXPECT_EQ(coin->transform().position(), table.CoinPosition->position());
        EXPECT_TRUE(coin->activeInHierarchy());
        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_EQ(dropped[0].table, &table);
        EXPECT_EQ(dropped[0].coin, coin);
    }
}

TEST_F(TipCoinTest, TheShareRollIncludesBothBounds) {
    std::set<std::string> seen;
    // Nothing is scripted here, so these are real draws. At a price of 100 the value equals the
    // percentage, and 400 draws over eleven values make a missed one very unlikely. Comparing the
    // whole set also catches a value outside 20 to 30.
    for (int i = 0; i < 400; ++i) seen.insert(drops().CalculateCoinValue(100).str());
    EXPECT_EQ(seen, (std::set<std::string>{"20", "21", "22", "23", "24", "25", "26", "27", "28",
                                           "29", "30"}));
}

TEST_F(TipCoinTest, ACoinLyingThereGrowsByAFreshShareWithoutARoll) {
    drops().dropChancePercent = 100;
    game::Table& table = AddTable({0, 0, 0});
    Finish(table, 100, 0, 20);
    eng::GameObject* coin = CoinOn(table);
    ASSERT_NE(coin, nullptr);

    drops().dropChancePercent = 0;  // a roll would now fail
    // Only the share is scripted. A chance roll would use up the 25 and fail against the chance of
    // 0, so the coin would not grow.
    eng::Random::ScriptInts({25});
    drops().TryDropCoins(&table, 200);
    EXPECT_EQ(eng::Random::ScriptedLeft(), 0u);
    EXPECT_EQ(CoinOn(table), coin);
    // 20 from the first order plus 200 x 25 / 100 = 50 from the second.
    EXPECT_EQ(Value(coin), "70");
    EXPECT_EQ(Label(coin), "70");
    // Growth keeps the same coin object and does not raise the drop event again.
    EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(TipCoinTest, ATapPaysTheCoinOnceAndFreesItsPlace) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    drops().dropChancePercent = 100;
    game::Table& table = AddTable({1, -1, 0});
    Finish(table, 157, 0, 23);
    eng::GameObject* coin = CoinOn(table);
    ASSERT_NE(coin, nullptr);
    Step(30);  // the drop animation has played

    const game::Money before = wallet().GetCurrentCoins();
    runner().TapWorld(coin->transform().position());
    EXPECT_EQ(wallet().GetCurrentCoins(), before + 36);  // never doubled
    EXPECT_EQ(CoinOn(table), nullptr);
    EXPECT_FALSE(table.IsCoinPositionOccupied);
    EXPECT_EQ(cleared, std::vector<game::Table*>{&table});
    EXPECT_EQ(eng::Vibrator::requests().size(), 1u);
    EXPECT_EQ(Splashes(), std::vector<std::string>{"36"});

    // A second tap on the leaving coin pays nothing.
    runner().TapWorld(coin->transform().position());
    EXPECT_EQ(wallet().GetCurrentCoins(), before + 36);
    EXPECT_EQ(cleared.size(), 1u);

    // Gone back to the pool; the next finished order rolls again and may hand it out anew.
    Step(30);
    EXPECT_FALSE(coin->activeInHierarchy());
    drops().dropChancePercent = 0;
    // A coin still tied to the table would have grown here without a roll. Nothing appearing shows
    // that the tap really freed the place.
    Finish(table, 100, 0, 20);
    EXPECT_EQ(CoinOn(table), nullptr);
    drops().dropChancePercent = 100;
    Finish(table, 100, 0, 20);
    ASSERT_EQ(CoinOn(table), coin);
    Step(30);
    runner().TapWorld(coin->transform().position());
    // 36 from the first tap plus 20 from this one: the reused coin starts from its new share and
    // does not carry over the old 36.
    EXPECT_EQ(wallet().GetCurrentCoins(), before + 56);
}

TEST_F(TipCoinTest, ThePoolGrowsWhenEveryCoinIsOnATable) {
    drops().dropChancePercent = 100;
    auto& pool = drops().coinsPooler->coinsPooledObjects;
    const size_t made = pool.size();
    EXPECT_EQ(made, 6u);
    std::vector<game::Table*> tables;
    // `made` was read before the loop, so the growing pool does not lengthen it. The index runs
    // from 0 to 6, seven tables for six coins, and the last one forces a new coin.
    for (size_t i = 0; i <= made; ++i) {
        game::Table& t = AddTable({-3.0f + static_cast<float>(i), -5, 0});
        Finish(t, 100, 0, 20);
        EXPECT_NE(CoinOn(t), nullptr);
        tables.push_back(&t);
    }
    EXPECT_EQ(pool.size(), made + 1);
    for (game::Table* t : tables) drops().ClearCoinFromTable(t);
    Step(60);
    // The added coin stays in the pool after all are returned; the pool does not shrink back to
    // six.
    EXPECT_EQ(pool.size(), made + 1);
}

TEST_F(TipCoinTest, APlaceIsTakenOnlyByACoinThatWasPlaced) {
    drops().dropChancePercent = 100;
    // A table without a coin place. The roll of 0 passes, yet nothing may be recorded: no flag, no
    // entry in the map and no event.
    game::Table placeless(nullptr, nullptr, nullptr);
    Finish(placeless, 100, 0, 20);
    EXPECT_FALSE(placeless.IsCoinPositionOccupied);
    EXPECT_TRUE(drops().activeCoinsByTable.empty());
    EXPECT_TRUE(dropped.empty());
}

}  // namespace
}  // namespace incometest
