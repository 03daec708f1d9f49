/*
 * Checks how the chef manager shares out work and how chefs join it, from the save file or from a
 * tapped gift box. One part queues clients and orders, runs a single frame and looks at who got
 * what, so the order of the manager's choices shows. The other part works on the slots, where
 * being bought, being in play and being in the list of working chefs are separate facts. A save
 * must be loaded before Open, because the slots take their records while the scene starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChefScene.h"
#include "engine/platform/Vibrator.h"
#include "game/kitchen/Order.h"

namespace cheftest {
namespace {

class ChefRosterTest : public ChefScene {
  protected:
    // Compares addresses in the manager's list, so a chef can be visible or bought and still not
    // count as working.
    bool Works(game::ChefAI& c) {
        return std::any_of(roster().chefs.begin(), roster().chefs.end(),
                           [&](const eng::Ref<game::ChefAI>& r) { return r.get() == &c; });
    }
    // Reads the save back from storage, so the tests see what was really written and not what the
    // slots hold in memory.
    static std::vector<game::ChefData> Saved() {
        return game::SaveSystem::LoadGameData().chefsData;
    }
    game::GameData SaveWithChefs(std::vector<game::ChefData> chefs) {
        game::GameData data;
        data.ToTheNextLevel = false;
        data.chefsData = std::move(chefs);
        return data;
    }
};

TEST_F(ChefRosterTest, AWaitingClientGoesToTheFirstFreeChefAndTheNextOneCooks) {
    Open();
    game::ChefAI& second = BringChef(1);
    Step();
    // Left out of the waiting list, so this client only owns the order and does not compete for a
    // chef.
    eng::GameObject& other = SeatClient(1, false);
    auto order = kitchen().AddOrderToCookQueue({&dish(0)}, &other, 1);
    eng::GameObject& waiting = SeatClient(0);
    // One frame is enough for both decisions: the client takes the first free chef, and the
    // portion goes to the one still free.
    Step();
    EXPECT_EQ(chef(0).CurrentTarget(), &waiting);
    EXPECT_FALSE(chef(0).IsCooking());
    EXPECT_TRUE(second.IsCooking());
    EXPECT_TRUE(order->PortionsBeingProcessed[0]);
    EXPECT_TRUE(dish(0).cookingStations[0].IsOccupied());
}

TEST_F(ChefRosterTest, AWaitingClientComesBeforeCookingAndAClientAlreadyServedIsDropped) {
    Open();
    game::ChefAI& cook = chef(0);
    eng::GameObject& other = SeatClient(1, false);
    auto order = kitchen().AddOrderToCookQueue({&dish(0)}, &other, 1);

    // A waiting client whose order was taken already: dropped, and the chef gets nothing more.
    eng::GameObject& stale = SeatClient(0);
    // Marked after it joined the list, which leaves an entry that is out of date by the time the
    // manager reads it.
    Walker(stale).SetIsOrderTaken(true);
    Step();
    EXPECT_TRUE(queue().waitingClients.empty());
    EXPECT_TRUE(cook.IsFree());
    // Dropping the entry uses up the chef's turn for that frame, so the portion stays unassigned
    // although the chef is free.
    EXPECT_FALSE(order->PortionsBeingProcessed[0]);

    // A real waiting client is served before any portion.
    Walker(stale).SetIsOrderTaken(false);
    queue().AddClientToWaitingList(&stale);
    Step();
    EXPECT_EQ(cook.CurrentTarget(), &stale);
    EXPECT_FALSE(order->PortionsBeingProcessed[0]);
}

TEST_F(ChefRosterTest, AnOrderWithNoFreeStationDoesNotHoldBackAYoungerOne) {
    Open();
    eng::GameObject& a = SeatClient(0, false);
    eng::GameObject& b = SeatClient(1, false);
    auto older = kitchen().AddOrderToCookQueue({&dish(0)}, &a, 1);
    auto younger = kitchen().AddOrderToCookQueue({&dish(1)}, &b, 1);
    // The dish's other station is closed, so occupying this one leaves the older order nowhere to
    // cook.
    dish(0).cookingStations[0].SetIsOccupied(true);
    Step();
    EXPECT_TRUE(chef(0).IsCooking());
    EXPECT_FALSE(older->PortionsBeingProcessed[0]);
    EXPECT_TRUE(younger->PortionsBeingProcessed[0]);
    EXPECT_TRUE(dish(1).cookingStations[0].IsOccupied());
}

TEST_F(ChefRosterTest, SavedRecordsApplyOnlyWhenTheyMatchTheSlots) {
    struct Case {
        const char* what;
        std::vector<game::ChefData> records;
        float speed0;
        bool shown2, works2;
    };
    const Case cases[] = {
        {"none", {}, 5, false, false},
        {"three for four slots",
         {{7, true, false}, {6, true, true}, {5, false, true}},
         5,
         false,
         false},
        {"one per slot",
         {{7, true, false}, {6, true, true}, {5, false, true}, {4, false, false}},
         7,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Statics outlive a scene, so they are cleared before each save is loaded.
        ResetStatics();
        LoadSave(SaveWithChefs(c.records));
        Open();
        EXPECT_EQ(chef(0).MoveSpeed(), c.speed0);
        EXPECT_EQ(chef(2).gameObject().activeSelf(), c.shown2);
        EXPECT_EQ(Works(chef(2)), c.works2);
        EXPECT_FALSE(chef(3).gameObject().activeSelf());
        EXPECT_FALSE(Works(chef(3)));
        if (c.records.size() == 4) {
            // Bought but never opened: the chef works, and the slot still says not in play.
            EXPECT_TRUE(roster().chefPrefabData[2].isPurchased);
            EXPECT_FALSE(roster().chefPrefabData[2].isActive);
            EXPECT_EQ(chef(1).MoveSpeed(), 6);
            EXPECT_EQ(chef(3).MoveSpeed(), 4);
            EXPECT_FALSE(
                roster().chefPrefabData[1].giftBox->activeSelf());  // boxes keep their scene state
        }
        // Removes the data manager, so the records of this case cannot reach the next one.
        game::GameDataManager::Instance.reset();
    }
}

TEST_F(ChefRosterTest, ASavedSpeedThatCannotMoveAChefLoadsAsTheBaseSpeed) {
    for (float bad : {0.0f, -2.5f}) {
        SCOPED_TRACE(bad);
        ResetStatics();
        // Without this the warning from the first speed would satisfy the check for the second.
        eng::Debug::ClearRecords();
        LoadSave(SaveWithChefs(
            {{bad, true, false}, {3, false, false}, {3, false, false}, {3, false, false}}));
        Open();
        EXPECT_EQ(chef(0).MoveSpeed(), 5);
        // The other slots keep their saved 3, so one bad speed does not spoil the rest of the
        // save.
        EXPECT_EQ(chef(1).MoveSpeed(), 3);
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "saved speed of chef slot 0"));
        game::GameDataManager::Instance.reset();
    }
}

TEST_F(ChefRosterTest, TheNewChefBoosterShowsTheNextBoxAndSavesTheSlots) {
    Open();
    // The chef working from the start counts as bought, so the booster starts at the first box.
    roster().ActivateFirstInactiveGiftBox();
    EXPECT_TRUE(roster().chefPrefabData[1].isPurchased);
    EXPECT_TRUE(roster().chefPrefabData[1].giftBox->activeSelf());
    EXPECT_FALSE(roster().chefPrefabData[2].giftBox->activeSelf());
    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0], (game::ChefData{5, true, true}));
    // Buying shows the box and saves the slot as bought but not in play. Opening the box is what
    // sets the middle value.
    EXPECT_EQ(saved[1], (game::ChefData{5, false, true}));
    EXPECT_EQ(saved[2], (game::ChefData{5, false, false}));

    // The first unbought slot without a box stops the booster, even with a box further on.
    roster().chefPrefabData[2].giftBox.reset();
    roster().ActivateFirstInactiveGiftBox();
    EXPECT_FALSE(roster().chefPrefabData[2].isPurchased);
    EXPECT_FALSE(roster().chefPrefabData[3].isPurchased);
    EXPECT_FALSE(roster().chefPrefabData[3].giftBox->activeSelf());
}

TEST_F(ChefRosterTest, ATapOnABoughtBoxBringsItsChefIntoPlayOnce) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    Open();
    roster().ActivateFirstInactiveGiftBox();
    eng::GameObject& box = *roster().chefPrefabData[1].giftBox;
    Step();
    // Copied before the tap, since the box is gone by the time the chef's place is compared with
    // it.
    const eng::Vec3 at = box.transform().position();
    eng::Debug::ClearRecords();

    runner().TapWorld(at);
    runner().TapWorld(at);  // again while it opens
    // Both taps vibrate, but the second adds no chef and logs no refusal, as the checks below
    // show.
    EXPECT_EQ(eng::Vibrator::requests().size(), 2u);
    runner().StepSeconds(0.5);
    game::ChefAI& opened = chef(1);
    EXPECT_TRUE(opened.gameObject().activeInHierarchy());
    EXPECT_EQ(opened.transform().position(), at);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_TRUE(Works(opened));
    EXPECT_EQ(std::count_if(roster().chefs.begin(), roster().chefs.end(),
                            [&](const eng::Ref<game::ChefAI>& r) { return r.get() == &opened; }),
              1);
    EXPECT_FALSE(eng::Debug::Contains("Повар не может быть активирован из этой коробки!"));
    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[1], (game::ChefData{5, true, true}));

    // The new chef takes work like any other.
    SeatClient(0);
    // Keeps chef 0 busy, so the client waiting at the first table can only go to the new chef.
    chef(0).TakeOrder(&SeatClient(1, false));
    Step();
    EXPECT_NE(opened.CurrentTarget(), nullptr);
}

TEST_F(ChefRosterTest, ABoxThatWasNotBoughtReleasesNobody) {
    Open();
    eng::GameObject& box = *roster().chefPrefabData[3].giftBox;
    // Shown by hand without marking the slot as bought, so the tap reaches a box that has no right
    // to release its chef.
    box.SetActive(true);
    Step();
    runner().TapWorld(box.transform().position());
    runner().StepSeconds(0.5);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Info,
                                     "Повар не может быть активирован из этой коробки!"));
    EXPECT_FALSE(chef(3).gameObject().activeSelf());
    EXPECT_TRUE(box.activeSelf());
    // A refused tap writes no save, so there are no chef records at all.
    EXPECT_TRUE(Saved().empty());
}

}  // namespace
}  // namespace cheftest
