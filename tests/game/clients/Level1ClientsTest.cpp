/*
 * Plays the first level for 65 simulated seconds and checks the queue, the floor and the street
 * together while it runs. In every frame the test looks at new paths, serves whoever is waiting,
 * follows served clients to their exits and notes when a street path becomes occupied. Totals and
 * intervals are judged after the loop, because they depend on the whole run. Random draws are not
 * scripted, so the limits are ranges and minimums.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ClientsFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/WalkableGrid.h"
#include "engine/ui/DrawList.h"
#include "game/clients/BackgroundCharacterManager.h"
#include "game/clients/ClientPositionPairTracker.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/QueueController.h"

namespace clientstest {
namespace {

class Level1Clients : public ClientsTest {
  protected:
    void SetUp() override { ClientsTest::SetUp(); }
};

// A minute of the first level with the test serving each client as soon as it sits (until chefs
// exist): the open tables fill in order, served clients leave and their tables fill again, every
// walk keeps to the floor, and passers-by cross every 15 to 20 s.
TEST_F(Level1Clients, RestaurantRunsForAMinute) {
    ASSERT_TRUE(runner().LoadScene("Level_1"));
    auto* queue = engine().FindObjectOfType<game::QueueController>();
    auto* floor = engine().FindObjectOfType<eng::WalkableGrid>();
    auto* street = engine().FindObjectOfType<game::BackgroundCharacterManager>();
    ASSERT_TRUE(queue && floor && street);
    ASSERT_EQ(queue->tables.size(), 6u);

    // Holds the request id of the last path examined for each walker, so a path that stays in use
    // over many frames is counted and checked once. A walker not yet in the map reads as id 0.
    std::map<const game::ClientsMovement*, uint64_t> seenPath;
    int walks = 0, bends = 0, served = 0, refills = 0;
    double firstCall[2] = {-1, -1};
    std::vector<double> departures;
    std::vector<bool> wasWalked(street->pathsBackRound.size(), false);
    // The exit is stored as a position at serving time, so the later check does not depend on what
    // the client's tracker holds by then.
    struct Leaving {
        eng::GameObject* client;
        eng::Vec3 exit;
    };
    std::vector<Leaving> leaving;

    // 3900 frames. With pauses of at most 20 s the third passer-by sets out at about 60 s, which
    // leaves room for the three departures required below.
    const int frames = 65 * 60;
    for (int f = 0; f < frames; ++f) {
        Step();
        const double now = eng::Time::timeAsDouble();
        for (int t = 0; t < 2; ++t)
            if (firstCall[t] < 0 && queue->tables[static_cast<size_t>(t)].IsOccupied)
                firstCall[t] = now;
        EXPECT_FALSE(queue->tables[2].IsOccupied) << "a closed table gets no client";

        for (auto* w : engine().FindObjectsOfType<game::ClientsMovement>()) {
            if (!w->path || seenPath[w] == w->path->requestId) continue;
            seenPath[w] = w->path->requestId;
            ++walks;
            const auto& pts = w->path->waypoints;
            for (size_t i = 0; i < pts.size(); ++i) {
                EXPECT_TRUE(floor->IsWalkable(pts[i]))
                    << w->gameObject().Path() << " waypoint " << i;
                if (i) {
                    // Walkable waypoints alone are not enough: the straight stretch between two of
                    // them could still cross a blocked cell.
                    EXPECT_TRUE(floor->LineOfSight(pts[i - 1].xy(), pts[i].xy()));
                }
            }
            // Counts a path as a bend when it has a waypoint between its ends and the direct line
            // from start to goal is blocked.
            if (pts.size() > 2 && !floor->LineOfSight(pts.front().xy(), pts.back().xy())) ++bends;
        }

        // The chef's part, for now: take the order and serve at once.
        while (eng::GameObject* c = queue->GetNextWaitingClient()) {
            auto* w = c->GetComponent<game::ClientsMovement>();
            // Read before serving, because ClientServed clears the client's table and the refill
            // check below still needs it.
            game::Table* table = w->CurrentTable();
            ASSERT_NE(table, nullptr);
            w->SetIsOrderTaken(true);
            // Must come before ClientServed, which changes nothing while nobody is awaiting an
            // order.
            queue->AddClientToAwaitingOrders(c);
            const auto& pair = c->GetComponent<game::ClientPositionPairTracker>()->CurrentPair;
            ASSERT_TRUE(pair);
            leaving.push_back({c, pair->endPosition->position()});
            queue->ClientServed(c);
            ++served;
            // The served client has let go of the table, so an occupied flag here means that the
            // next client has already been called to it.
            if (table->IsOccupied && w->CurrentTable() == nullptr) ++refills;
        }
        for (auto it = leaving.begin(); it != leaving.end();) {
            if (!it->client->activeSelf()) {
                EXPECT_LT(eng::Vec3::Distance(it->client->transform().position(), it->exit), 0.25f);
                it = leaving.erase(it);
            } else {
                ++it;
            }
        }

        for (size_t p = 0; p < street->pathsBackRound.size(); ++p) {
            bool walked = street->pathsBackRound[p].isOccupied;
            // A departure is the change from free to occupied. Counting occupied frames instead
            // would record the same crossing many times.
            if (walked && !wasWalked[p]) departures.push_back(now);
            wasWalked[p] = walked;
        }
    }

    EXPECT_NEAR(firstCall[0], 1.0 / 60, 1e-6);
    // Calls happen on frame boundaries, so the gap of 0.6 s may be off by one frame.
    EXPECT_NEAR(firstCall[1] - firstCall[0], 0.6, 1.0 / 60 + 1e-6);
    EXPECT_GE(served, 10);
    EXPECT_EQ(refills, served) << "each freed table gets its next client in the same frame";
    // A served client accounts for two walks, one to the seat and one to the exit, and the clients
    // called as refills add more.
    EXPECT_GT(walks, 2 * served);
    EXPECT_GE(bends, 1) << "some walk goes round a table";

    ASSERT_GE(departures.size(), 3u);
    EXPECT_GE(departures[0], 15.0);
    EXPECT_LE(departures[0], 20.1);
    for (size_t i = 1; i < departures.size(); ++i) {
        // The small allowance covers rounding in the summed frame times. The upper limit leaves
        // 0.1 s for the frame steps.
        EXPECT_GE(departures[i] - departures[i - 1], 15.0 - 1e-3);
        EXPECT_LE(departures[i] - departures[i - 1], 20.1);
    }

    // Every character on the floor is drawn from its parts: shadow, legs, body, head at least.
    eng::DrawList frame = eng::DrawList::Build(engine());
    int characters = 0;
    for (auto* w : engine().FindObjectsOfType<game::ClientsMovement>()) {
        const eng::GameObject& visual = w->spriteClients->transform().gameObject();
        int parts = 0;
        // Draw items are matched to a character by its visual child, and items without a sprite do
        // not count as parts.
        for (const eng::DrawItem& item : frame.items())
            if (item.object == &visual && item.sprite) ++parts;
        EXPECT_GE(parts, 4) << w->gameObject().Path();
        ++characters;
    }
    EXPECT_GE(characters, 2);
}

}  // namespace
}  // namespace clientstest
