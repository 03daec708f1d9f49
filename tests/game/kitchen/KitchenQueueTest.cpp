/*
 * Checks the cooking queue through the kitchen's public calls: orders enter with
 * AddOrderToCookQueue, portions are claimed and delivered on the order itself, and RemoveOrder
 * takes a finished order out. Quantity counts the portions still owed and PortionsBeingProcessed
 * holds one flag for each of them, so both shrink together with every delivery tested here.
 * Claimed portions sit at the front of the flags, which lets FirstFreePortion hand out the next
 * index or -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitchenTestScene.h"

namespace kitchentest {
namespace {

using KitchenQueue = KitchenScene;

// Gives plain pointers so that a comparison checks which order objects are queued and in what
// sequence, not whether their contents look alike. The pointers own nothing.
std::vector<const game::Order*> QueueOf(const game::KitchenManager& k) {
    std::vector<const game::Order*> out;
    for (const auto& o : k.GetOrdersQueue()) out.push_back(o.get());
    return out;
}

TEST_F(KitchenQueue, OrdersQueueInArrivalOrderWithOneClearFlagPerPortion) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    EXPECT_FALSE(kitchen().HasOrdersToCook());
    eng::GameObject& client = eng::GameObject::Create("Client");
    auto a = kitchen().AddOrderToCookQueue({&dish(0)}, &client, 1);
    auto b = kitchen().AddOrderToCookQueue({&dish(1), &dish(1), &dish(1)}, nullptr, 2);
    EXPECT_TRUE(kitchen().HasOrdersToCook());
    EXPECT_EQ(QueueOf(kitchen()), (std::vector<const game::Order*>{a.get(), b.get()}));
    EXPECT_EQ(a->Client.get(), &client);
    EXPECT_EQ(b->Dishes, (std::vector<game::Dish*>{&dish(1), &dish(1), &dish(1)}));
    EXPECT_EQ(b->Quantity, 2);
    // The flags follow the quantity, not the dish list: three dishes with quantity 2 give two
    // flags.
    EXPECT_EQ(b->PortionsBeingProcessed, (std::vector<bool>{false, false}));
    // The order holds the menu's own dish: a change to the dish shows through the order.
    dish(1).currentLevel = 7;
    EXPECT_EQ(b->Dishes[0]->currentLevel, 7);
}

TEST_F(KitchenQueue, PortionsInProgressStayAtTheFrontAsChefsTakeAndDeliverThem) {
    StartMenu({{"dish_01"}});
    auto o = kitchen().AddOrderToCookQueue({&dish(0), &dish(0)}, nullptr, 2);
    EXPECT_EQ(o->FirstFreePortion(), 0);
    o->MarkPortionInProgress(o->FirstFreePortion());
    EXPECT_EQ(o->FirstFreePortion(), 1);
    o->MarkPortionInProgress(o->FirstFreePortion());
    EXPECT_EQ(o->FirstFreePortion(), -1);
    EXPECT_EQ(o->PortionsBeingProcessed, (std::vector<bool>{true, true}));

    o->PortionDelivered();  // the first chef is back; the second is still cooking
    EXPECT_EQ(o->Quantity, 1);
    EXPECT_EQ(o->PortionsBeingProcessed, (std::vector<bool>{true}));
    EXPECT_EQ(o->FirstFreePortion(), -1);

    // One of two portions is claimed, so the flags are {true, false}. Delivery drops the claimed
    // front flag and leaves {false}, which makes index 0 free again.
    auto p = kitchen().AddOrderToCookQueue({&dish(0)}, nullptr, 2);
    p->MarkPortionInProgress(p->FirstFreePortion());
    p->PortionDelivered();
    EXPECT_EQ(p->PortionsBeingProcessed, (std::vector<bool>{false}));
    EXPECT_EQ(p->FirstFreePortion(), 0);
}

TEST_F(KitchenQueue, OnlyAFinishedQueuedOrderIsRemovedAndTheRestKeepTheirOrder) {
    StartMenu({{"dish_01"}, {"dish_02"}});
    auto a = kitchen().AddOrderToCookQueue({&dish(0)}, nullptr, 1);
    auto b = kitchen().AddOrderToCookQueue({&dish(1)}, nullptr, 2);
    auto c = kitchen().AddOrderToCookQueue({&dish(0)}, nullptr, 1);

    kitchen().RemoveOrder(b.get());  // two portions still to go
    EXPECT_EQ(QueueOf(kitchen()).size(), 3u);
    b->PortionDelivered();
    kitchen().RemoveOrder(b.get());  // one left
    EXPECT_EQ(QueueOf(kitchen()).size(), 3u);
    b->PortionDelivered();
    kitchen().RemoveOrder(b.get());
    EXPECT_EQ(QueueOf(kitchen()), (std::vector<const game::Order*>{a.get(), c.get()}));

    // An order is found by its address, so neither this local object nor null may disturb the two
    // orders left.
    game::Order stranger;  // never queued
    kitchen().RemoveOrder(&stranger);
    kitchen().RemoveOrder(nullptr);
    EXPECT_EQ(QueueOf(kitchen()), (std::vector<const game::Order*>{a.get(), c.get()}));
}

}  // namespace
}  // namespace kitchentest
