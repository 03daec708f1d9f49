/*
 * Checks how clients are called to tables, served and replaced, and how open tables are saved and
 * restored. A client moves through fixed stages: called to a free open table, waiting once seated,
 * awaiting its order, then served, after which it walks to its exit and returns to the pool.
 * Serving also frees the table, which is filled again at once. The tests take over the chef's part
 * by moving clients from one stage to the next themselves, so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ClientsFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/clients/ClientPositionPairTracker.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/ObjectsPool.h"
#include "game/clients/QueueController.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"

namespace clientstest {
namespace {

// Tables in a row at y 8 (seats at x 2, 5, 8, 11 ...), clients entering at the bottom corners.
class Queue : public ClientsTest {
  protected:
    // Makes one table per flag, in the order given. The floor is 14 wide, so four tables fit with
    // seats up to x 11; a fifth would stand at x 14, on the edge of the floor.
    game::QueueController& OpenRestaurant(const std::vector<bool>& open, int poolSize = 4) {
        std::string objects =
            Floor(14, 12) + "," + R"({"id":"templates","name":"Templates","active":false},)" +
            Walker("C", R"(,"parent":"templates")", true) + "," +
            R"({"id":"in1","name":"In1","pos":[1,1]},{"id":"out1","name":"Out1","pos":[12,1]},)"
            R"({"id":"in2","name":"In2","pos":[12,2]},{"id":"out2","name":"Out2","pos":[1,2]},)"
            R"({"id":"pool","name":"Pool","components":[{"type":"ObjectsPool","fields":{)"
            R"("templates":[{"ref":"C"}],"poolSizePerPrefab":)" +
            std::to_string(poolSize) +
            R"(,"positionPairs":[{"startPosition":{"ref":"in1"},"endPosition":{"ref":"out1"}},)"
            R"({"startPosition":{"ref":"in2"},"endPosition":{"ref":"out2"}}]}}]})";
        std::string tables;
        for (size_t i = 0; i < open.size(); ++i) {
            // Ids count from 1 while the tables are indexed from 0: index 1 becomes seat2 at x 2 +
            // 3 = 5.
            std::string n = std::to_string(i + 1), x = std::to_string(2 + 3 * static_cast<int>(i));
            objects +=
                R"(,{"id":"seat)" + n + R"(","name":"Seat)" + n + R"(","pos":[)" + x + R"(,8]})";
            // The order position lies one unit below the seat.
            objects +=
                R"(,{"id":"order)" + n + R"(","name":"Order)" + n + R"(","pos":[)" + x + R"(,7]})";
            if (i) tables += ",";
            tables += R"({"Position":{"ref":"seat)" + n + R"("},"IsOpen":)" +
                      (open[i] ? "true" : "false") + R"(,"OrderPosition":{"ref":"order)" + n +
                      R"("}})";
        }
        objects +=
            R"(,{"id":"queue","name":"Queue","components":[{"type":"QueueController","fields":{)"
            R"("objectsPool":{"ref":"pool"},"tables":[)" +
            tables + "]}}]}";
        Open(objects);
        return Get<game::QueueController>("Queue");
    }
    std::vector<bool> Occupied(const game::QueueController& q) {
        std::vector<bool> out;
        for (const auto& t : q.tables) out.push_back(t.IsOccupied);
        return out;
    }
    std::vector<bool> OpenFlags(const game::QueueController& q) {
        std::vector<bool> out;
        for (const auto& t : q.tables) out.push_back(t.IsOpen);
        return out;
    }
    // Loads the flags from the save and not from the controller, so it shows what was really
    // stored.
    std::vector<bool> SavedFlags() {
        std::vector<bool> out;
        for (const auto& t : game::SaveSystem::LoadGameData().queueControllerData.tables)
            out.push_back(t.IsOpen);
        return out;
    }
    static game::ClientsMovement* WalkerOf(eng::GameObject* client) {
        // Passes null through, so the result for a missing client is null as well.
        return client ? client->GetComponent<game::ClientsMovement>() : nullptr;
    }
};

TEST_F(Queue, SceneStartCallsClientsToTheTablesInOrderEverySixTenths) {
    game::QueueController& q = OpenRestaurant({true, true, true});
    std::vector<double> calledAt(3, -1);
    // 40 frames of 0.05 s make 2 s, enough for the three calls expected at about 0.05, 0.65 and
    // 1.25 s.
    for (int frame = 0; frame < 40; ++frame) {
        runner().StepFrame(0.05f);
        for (size_t i = 0; i < 3; ++i)
            if (q.tables[i].IsOccupied && calledAt[i] < 0) calledAt[i] = eng::Time::timeAsDouble();
    }
    EXPECT_NEAR(calledAt[0], 0.05, 1e-6) << "the first client in the scene's first frame";
    // The gap may be one frame longer or shorter than 0.6 s, because calls happen on frame
    // boundaries.
    EXPECT_NEAR(calledAt[1] - calledAt[0], 0.6, 0.051);
    EXPECT_NEAR(calledAt[2] - calledAt[1], 0.6, 0.051);

    // Each walks to its own table's seat (in the order they arrive) and then waits there.
    ASSERT_TRUE(runner().StepUntil([&] { return q.waitingClients.size() == 3; }, 600));
    std::vector<const game::Table*> seated;
    for (const auto& ref : q.waitingClients) {
        eng::GameObject* c = ref.get();
        ASSERT_NE(c, nullptr);
        const game::Table* t = WalkerOf(c)->CurrentTable();
        ASSERT_NE(t, nullptr);
        EXPECT_LT(eng::Vec3::Distance(c->transform().position(), t->Position->position()), 0.2f);
        seated.push_back(t);
    }
    // Clients may arrive in any order. The tables lie next to each other in one vector, so sorting
    // their addresses restores the table order and also shows that no table was taken twice.
    std::sort(seated.begin(), seated.end());
    EXPECT_EQ(seated, (std::vector<const game::Table*>{&q.tables[0], &q.tables[1], &q.tables[2]}));
}

TEST_F(Queue, ClosedTableIsPassedOverUntilOpenedThenFilledAtOnceAndSaved) {
    game::QueueController& q = OpenRestaurant({true, false, true});
    // Time enough for three calls 0.6 s apart, so table 2 is empty because it is closed and not
    // because its turn has not come.
    runner().StepSeconds(1.5);
    EXPECT_EQ(Occupied(q), (std::vector<bool>{true, false, true}));

    eng::Debug::ClearRecords();
    q.OpenNewTables(1);
    // No frame is stepped between opening and this check, so the client must have been called
    // inside OpenNewTables.
    EXPECT_EQ(Occupied(q), (std::vector<bool>{true, true, true})) << "called in the same frame";
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Info, "Новый стол открыт."));
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, true, true}));
}

TEST_F(Queue, OpeningCountsOnlyClosedTablesAndAlwaysSaves) {
    game::QueueController& q = OpenRestaurant({false, true, false, false});
    Step();
    // The cases run on the same scene and build on one another. 1.5 is rounded up to two, which
    // opens indexes 0 and 2 and passes over index 1, already open. 0 and -2 open nothing and log
    // the message. 5 opens the single table left without logging it, and the last call finds none
    // to open.
    struct Case {
        float number;
        std::vector<bool> open;
        bool nothingLeft;
    } cases[] = {
        {1.5f, {true, true, true, false}, false},  // 1.5 opens two
        {0, {true, true, true, false}, true},     {-2, {true, true, true, false}, true},
        {5, {true, true, true, true}, false},     {1, {true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        eng::Debug::ClearRecords();
        q.OpenNewTables(c.number);
        EXPECT_EQ(OpenFlags(q), c.open);
        // The save is compared in every case, also when nothing was opened.
        EXPECT_EQ(SavedFlags(), c.open);
        EXPECT_EQ(
            eng::Debug::Contains("Все столы уже открыты или нет доступных столов для открытия."),
            c.nothingLeft);
    }
}

TEST_F(Queue, ServedClientLeavesByItsEntranceAndTheTableFillsAgain) {
    game::QueueController& q = OpenRestaurant({true, true});
    ASSERT_TRUE(runner().StepUntil([&] { return q.waitingClients.size() == 2; }, 600));
    eng::GameObject* a = q.GetNextWaitingClient();
    eng::GameObject* b = q.GetNextWaitingClient();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(q.GetNextWaitingClient(), nullptr);
    // Both clients are moved to the awaiting stage first, because ClientServed has no effect while
    // that list is empty.
    for (eng::GameObject* c : {a, b}) {
        WalkerOf(c)->SetIsOrderTaken(true);
        q.AddClientToAwaitingOrders(c);
    }
    // Fetched before serving, as b loses its table in the call below.
    game::Table* bTable = WalkerOf(b)->CurrentTable();
    game::Table* aTable = WalkerOf(a)->CurrentTable();

    // b was the second to be taken from the queue, so serving it first shows that the given client
    // is released and not simply the one at the front.
    q.ClientServed(b);
    EXPECT_EQ(q.clientsAwaitingOrders.size(), 1u);
    EXPECT_EQ(WalkerOf(b)->CurrentTable(), nullptr);
    EXPECT_EQ(WalkerOf(a)->CurrentTable(), aTable);
    ASSERT_TRUE(bTable->IsOccupied) << "refilled in the same frame";
    auto& pool = Get<game::ObjectsPool>("Pool");
    eng::GameObject* next = nullptr;
    // Looks for the replacement: an active client other than a and b that already holds b's old
    // table.
    for (const auto& o : pool.pooledObjects)
        if (o.get() != a && o.get() != b && o->activeSelf() &&
            WalkerOf(o.get())->CurrentTable() == bTable)
            next = o.get();
    EXPECT_NE(next, nullptr);

    const auto& pair = b->GetComponent<game::ClientPositionPairTracker>()->CurrentPair;
    ASSERT_TRUE(pair);
    // Copied as a position now, so it can still be compared after b has been returned to the pool.
    eng::Vec3 exit = pair->endPosition->position();
    ASSERT_TRUE(runner().StepUntil([&] { return !b->activeSelf(); }, 600));
    EXPECT_LT(eng::Vec3::Distance(b->transform().position(), exit), 0.2f);
    // The flag is cleared by the time the client is back, so its next visit starts without an
    // order taken.
    EXPECT_FALSE(WalkerOf(b)->IsOrderTaken());
    // Returned objects are appended, which makes b the last entry of the inactive list.
    EXPECT_EQ(pool.inactiveObjects.back().get(), b);
}

TEST_F(Queue, ServingWithNobodyAwaitingChangesNothing) {
    game::QueueController& q = OpenRestaurant({true});
    ASSERT_TRUE(runner().StepUntil([&] { return q.waitingClients.size() == 1; }, 600));
    eng::GameObject* c = q.waitingClients.front().get();
    // The client is seated but was never moved to the awaiting list, so it keeps its table and the
    // table stays occupied.
    q.ClientServed(c);
    EXPECT_EQ(WalkerOf(c)->CurrentTable(), &q.tables[0]);
    EXPECT_TRUE(q.tables[0].IsOccupied);
    // 100 frames without the client being put back in the pool show that it was not sent away.
    Step(100);
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(Queue, SavedOpenFlagsApplyToTheCommonLeadingTables) {
    // Without saved flags the scene's own stay. Two saved flags replace the first two, and tables
    // 3 and 4 keep false and true from the scene. Of six saved flags, the last two have no table
    // and are ignored.
    struct Case {
        std::vector<bool> saved;
        std::vector<bool> expected;
    } cases[] = {
        {{}, {true, false, false, true}},
        {{false, true}, {false, true, false, true}},
        {{true, true, true, true, false, true}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.size());
        game::GameData data;
        for (bool b : c.saved) data.queueControllerData.tables.push_back({b});
        ASSERT_TRUE(game::SaveSystem::SaveGameData(data));
        // The data must be loaded before the restaurant opens, because the queue takes over the
        // saved flags when it starts.
        auto& manager = eng::GameObject::Create("Data").AddComponent<game::GameDataManager>();
        ASSERT_TRUE(runner().StepUntil([&] {
            // Loading goes through the worker queue, so pending jobs are run on every try until
            // the manager reports the data as loaded.
            engine().workers().RunPending();
            return manager.IsDataLoaded();
        }));
        game::QueueController& q = OpenRestaurant({true, false, false, true});
        Step();
        EXPECT_EQ(OpenFlags(q), c.expected);
        // The manager outlives the opening of the scene. Removing it here keeps this case's data
        // out of the next one.
        eng::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(Queue, EmptyTableListOrMissingPoolIsReportedNotFatal) {
    // This scene has neither a pool nor tables, nor a floor, so both errors come from the same
    // controller.
    Open(
        R"({"id":"queue","name":"Queue","components":[{"type":"QueueController","fields":{"tables":[]}}]})");
    Step(10);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no tables"));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no client pool"));
    auto& q = Get<game::QueueController>("Queue");
    // Calls from other code must still be harmless in this state: opening finds no table, and
    // serving is given a null client.
    q.OpenNewTables(1);
    q.ClientServed(nullptr);
    EXPECT_FALSE(q.HasWaitingClients());
}

}  // namespace
}  // namespace clientstest
