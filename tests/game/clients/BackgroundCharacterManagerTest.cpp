/*
 * Runs a street scene built from JSON on simulated time and checks how passers-by are sent across
 * it. A path and a pool of walkers are tied together by the manager: after a pause it takes a free
 * path, draws a walker from the pool and marks the path occupied until the walker goes back.
 * Scripted random values must be queued before the time is stepped in which they are drawn, and in
 * the order of the draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClientsFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/clients/BackgroundCharacterManager.h"
#include "game/clients/ObjectsPool.h"

namespace clientstest {
namespace {

// A street 16 long with `paths` paths along it, one passer-by template.
class Street : public ClientsTest {
  protected:
    // Path i runs from (0.5, i + 1) to (15.5, i + 1), so path 1 lies at y 2. With 0 paths the list
    // stays empty. The pool starts with a single copy, which makes a second passer-by show up as
    // growth.
    game::BackgroundCharacterManager& OpenStreet(int paths, float speed) {
        std::string objects =
            Floor(16, 4) + "," + R"({"id":"templates","name":"Templates","active":false},)" +
            Walker("P", R"(,"parent":"templates")", false, speed) + "," +
            R"({"id":"pool","name":"Pool","components":[{"type":"ObjectsPool","fields":{)"
            R"("templates":[{"ref":"P"}],"poolSizePerPrefab":1}}]})";
        std::string list;
        for (int i = 0; i < paths; ++i) {
            std::string n = std::to_string(i), y = std::to_string(i + 1);
            objects += R"(,{"id":"a)" + n + R"(","name":"A)" + n + R"(","pos":[0.5,)" + y + R"(]})";
            objects +=
                R"(,{"id":"b)" + n + R"(","name":"B)" + n + R"(","pos":[15.5,)" + y + R"(]})";
            if (i) list += ",";
            list += R"({"pointA":{"ref":"a)" + n + R"("},"pointB":{"ref":"b)" + n + R"("}})";
        }
        objects +=
            R"(,{"id":"street","name":"Street","components":[{"type":"BackgroundCharacterManager","fields":{)"
            R"("objectsPool":{"ref":"pool"},"pathsBackRound":[)" +
            list + "]}}]}";
        Open(objects);
        return Get<game::BackgroundCharacterManager>("Street");
    }
    int ActiveWalkers() {
        int n = 0;
        for (const auto& o : Get<game::ObjectsPool>("Pool").pooledObjects)
            if (o && o->activeSelf()) ++n;
        return n;
    }
};

TEST_F(Street, PasserbyFromTheFarEndCrossesAndFreesItsPath) {
    game::BackgroundCharacterManager& m = OpenStreet(2, 5);
    eng::Random::ScriptFloats({15, 0.7f});  // the pause, then the side: at or above 0.5 starts at B
    eng::Random::ScriptInts({1});           // the second path
    // 14.9 s stops just short of the scripted pause of 15, and the next 0.2 s carries the clock
    // past it.
    runner().StepSeconds(14.9);
    EXPECT_EQ(ActiveWalkers(), 0);
    runner().StepSeconds(0.2);
    ASSERT_EQ(ActiveWalkers(), 1);
    EXPECT_TRUE(m.pathsBackRound[1].isOccupied);
    EXPECT_FALSE(m.pathsBackRound[0].isOccupied);
    eng::GameObject* p = Get<game::ObjectsPool>("Pool").pooledObjects[0].get();
    // At most about 0.1 s of walking has passed, or 0.5 units at speed 5, so the walker must still
    // be near B.
    EXPECT_LT(eng::Vec3::Distance(p->transform().position(), {15.5f, 2, 0}), 1.0f);

    ASSERT_TRUE(
        runner().StepUntil([&] { return !p->activeSelf(); }, 400));  // 15 units at 5 per second
    EXPECT_LT(eng::Vec3::Distance(p->transform().position(), {0.5f, 2, 0}), 0.2f);
    EXPECT_FALSE(m.pathsBackRound[1].isOccupied);
    EXPECT_EQ(Get<game::ObjectsPool>("Pool").inactiveObjects.size(), 1u);
}

TEST_F(Street, NobodyIsSentAlongAPathSomeoneIsStillWalking) {
    game::BackgroundCharacterManager& m = OpenStreet(1, 0.1f);  // a crossing takes minutes
    // Longer than the longest pause of 20 s, so the unscripted draw cannot matter.
    runner().StepSeconds(20.1);
    ASSERT_EQ(ActiveWalkers(), 1);
    EXPECT_TRUE(m.pathsBackRound[0].isOccupied);
    runner().StepSeconds(60);  // three more tries, each finding the path taken
    EXPECT_EQ(ActiveWalkers(), 1);
    EXPECT_EQ(Get<game::ObjectsPool>("Pool").pooledObjects.size(), 1u)
        << "no second passer-by was made";
}

TEST_F(Street, NoPathsIsReportedAndNobodyWalks) {
    OpenStreet(0, 5);
    runner().StepSeconds(25);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no paths"));
    EXPECT_EQ(ActiveWalkers(), 0);
}

}  // namespace
}  // namespace clientstest
