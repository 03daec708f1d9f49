/*
 * Drives a single walker frame by frame and checks its path following, animation, draw order and
 * portion count. A walk begins with MoveToPosition, waits for the path agent's answer, follows the
 * waypoints and ends by calling the arrival callback. Frames last 1/60 s unless a length is given,
 * so distances and frame counts can be worked out exactly. The animation and order methods are
 * also called directly, without a walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClientsFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/WalkableGrid.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/ClientsMovement.h"
#include "game/kitchen/Dish.h"

namespace clientstest {
namespace {

using eng::Vec3;

class Walking : public ClientsTest {
  protected:
    // A walker standing at (1, 1) on an empty 10 x 10 floor.
    game::ClientsMovement& Open1(bool bubble = false) {
        Open(Floor(10, 10) + "," + Walker("W", R"(,"pos":[1,1])", bubble));
        return Get<game::ClientsMovement>("W");
    }
    eng::SkeletonAnimation& Skeleton() { return Get<eng::SkeletonAnimation>("W/Visual"); }
    Vec3 Pos() { return Find("W").transform().position(); }
};

TEST_F(Walking, WalksAKnownPathAtItsSpeedAndIdlesOnArrival) {
    game::ClientsMovement& w = Open1();
    int arrivals = 0;
    w.MoveToPosition({6, 1, 0}, [&] { ++arrivals; });

    Step();  // the answer arrives; the first waypoint is where the walker stands
    EXPECT_EQ(Pos(), (Vec3{1, 1, 0}));
    EXPECT_EQ(Skeleton().AnimationName(), "idle");
    Step();
    EXPECT_NEAR(Pos().x, 1 + 5.0f / 60, 1e-4);  // moveSpeed x frame time
    EXPECT_EQ(Skeleton().AnimationName(), "walk");
    EXPECT_FLOAT_EQ(Skeleton().timeScale, 1.5f);
    EXPECT_EQ(Skeleton().facing(), 1.0f);

    int frames = 2;
    // The limit of 200 frames ends the loop if the callback never comes, and the checks below then
    // fail instead of hanging.
    while (arrivals == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(arrivals, 1);
    // A move covers 5/60 = 0.083. After 57 moves 0.25 is left, after 58 moves 0.167, which is
    // below the waypoint distance of 0.2. The first frame has no move, so move 58 falls in frame
    // 59 and the arrival is reported in frame 60.
    EXPECT_EQ(frames, 60);
    // It stops once closer than the waypoint distance, not on the target itself.
    EXPECT_LT(Vec3::Distance(Pos(), {6, 1, 0}), w.nextWaypointDistance);
    EXPECT_EQ(Skeleton().AnimationName(), "idle");
    EXPECT_FLOAT_EQ(Skeleton().timeScale, 1.0f);
    // Further frames after the arrival must not call the callback again.
    Step(10);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Walking, AnimationAndMirroringFollowEachStep) {
    game::ClientsMovement& w = Open1();
    Step();  // Start keeps the visual root's scale
    struct Case {
        const char* what;
        // The back view is mirrored the other way round: going right gives x = 1 in "walk" but -1
        // in "walk_back". Without sideways movement the sign stays as it was. Where a flip is
        // expected, the start value is the opposite of the end value, so that a step that changes
        // nothing fails.
        float startX;  // x of the kept scale before the step
        Vec3 move;
        const char* animation;
        float endX;
    } cases[] = {
        {"right and up", 1, {1, 1, 0}, "walk_back", -1},
        {"left and up", -1, {-1, 1, 0}, "walk_back", 1},
        {"right and down", -1, {1, -1, 0}, "walk", 1},
        {"straight right", -1, {1, 0, 0}, "walk", 1},
        {"straight left", 1, {-1, 0, 0}, "walk", -1},
        {"straight up", -1, {0, 1, 0}, "walk_back", -1},
        {"straight down", -1, {0, -1, 0}, "walk", -1},
        {"not moving", -1, {0, 0, 0}, "idle", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kept scale is set here because the step derives the new scale from it and writes the
        // result to the visual as well.
        w.localScale = {c.startX, 1, 1};
        w.DetermineDirectionAndAnimate({3, 3, 0}, Vec3{3, 3, 0} + c.move);
        EXPECT_EQ(Skeleton().AnimationName(), c.animation);
        EXPECT_EQ(w.localScale.x, c.endX);
        EXPECT_EQ(Find("W/Visual").transform().localScale.x, c.endX);
        EXPECT_EQ(Skeleton().facing(), c.endX);
    }
}

TEST_F(Walking, PlaysAnAnimationOnlyWhenItChanges) {
    game::ClientsMovement& w = Open1();
    w.PlayAnimation("walk");
    // Lets the clip run past time 0, since a restart could not be told from a clip that has not
    // advanced.
    runner().StepFrame(0.2f);
    float t = Skeleton().AnimationTime();
    EXPECT_GT(t, 0.0f);
    w.PlayAnimation("walk");  // playing already: not restarted
    EXPECT_FLOAT_EQ(Skeleton().AnimationTime(), t);
    EXPECT_FLOAT_EQ(Skeleton().timeScale, 1.5f);

    eng::Debug::ClearRecords();
    // An unknown name logs a warning and leaves the running animation in place.
    w.PlayAnimation("dance");
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "Animation not found: dance"));
    EXPECT_EQ(Skeleton().AnimationName(), "walk");
}

// A second walk waits for its own path: the ended walk's path does not end it, a failed search
// leaves the walker standing and is asked again, and the walk ends only on a good path.
TEST_F(Walking, ANewWalkWaitsForItsOwnPathAndRetriesAFailedOne) {
    game::ClientsMovement& w = Open1();
    bool first = false;
    w.MoveToPosition({3, 1, 0}, [&] { first = true; });
    ASSERT_TRUE(runner().StepUntil([&] { return first; }, 200));
    ASSERT_TRUE(w.reachedEndOfPath);
    Vec3 stood = Pos();

    eng::Debug::ClearRecords();
    bool second = false;
    // x 12.5 lies beyond the floor, which is 10 cells wide, so the search fails although the
    // request itself is valid.
    w.MoveToPosition({12.5f, 1.5f, 0}, [&] { second = true; });  // off the floor for now
    runner().StepSeconds(2.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(Pos(), stood);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "is outside the walkable area"));
    auto& agent = Get<eng::PathAgent>("W");
    EXPECT_GE(agent.requestCount(), 3);  // the first walk's, the failed one and a retry

    auto& grid = Get<eng::WalkableGrid>("Floor");
    // Cells now reach x 14 and the target becomes walkable. The walk is not requested again here:
    // it has to finish through the walker's own retries.
    grid.width = 14;
    grid.Rebuild();
    ASSERT_TRUE(runner().StepUntil([&] { return second; }, 400));
    EXPECT_LT(Vec3::Distance(Pos(), {12.5f, 1.5f, 0}), w.nextWaypointDistance);
}

TEST_F(Walking, AWalkerWithoutAPathAgentStillArrives) {
    std::string walker = Walker("W", R"(,"pos":[1,1])", false);
    const std::string agent = R"({"type":"PathAgent"},)";
    // The agent is cut out of the JSON by its exact text, trailing comma included, which keeps the
    // component list valid. If the fixture's wording changes, this stops the test before erase is
    // called with npos.
    ASSERT_NE(walker.find(agent), std::string::npos);
    walker.erase(walker.find(agent), agent.size());
    Open(Floor(10, 10) + "," + walker);
    auto& w = Get<game::ClientsMovement>("W");
    int arrivals = 0;
    w.MoveToPosition({4, 1, 0}, [&] { ++arrivals; });
    ASSERT_TRUE(runner().StepUntil([&] { return arrivals > 0; }, 400));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no path agent"));
    EXPECT_LT(Vec3::Distance(Pos(), {4, 1, 0}), w.nextWaypointDistance);
    Step(10);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Walking, ANewerWalkReplacesARunningOne) {
    game::ClientsMovement& w = Open1();
    int toA = 0, toB = 0;
    w.MoveToPosition({8, 1, 0}, [&] { ++toA; });
    // Five frames put the first walk under way before it is replaced.
    Step(5);
    w.MoveToPosition({1, 7, 0}, [&] { ++toB; });
    ASSERT_TRUE(runner().StepUntil([&] { return toB > 0; }, 400));
    // The first target is 7 units off, about 84 frames of walking, so 200 more frames are enough
    // for a leftover first walk to reveal itself.
    Step(200);
    EXPECT_EQ(toA, 0);
    EXPECT_EQ(toB, 1);
    EXPECT_LT(Vec3::Distance(Pos(), {1, 7, 0}), w.nextWaypointDistance);
}

TEST_F(Walking, DrawOrderFollowsHeightEveryTenthOfASecond) {
    game::ClientsMovement& w = Open1();
    auto& body = Get<eng::SkeletonAnimation>("W/Visual");
    // The order is 5000 minus the height and the offset, with halves going to the even number:
    // 5000 - 2.5 = 4997.5 gives 4998, while 5000 - 3.5 = 4996.5 gives 4996. Lower characters get
    // higher numbers. An offset of 3 at height 0 gives 4997.
    struct Case {
        float y;
        int offset;
        int order;
    } cases[] = {{2.5f, 0, 4998}, {3.5f, 0, 4996}, {-2.5f, 0, 5002}, {0, 3, 4997}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        w.offset = c.offset;
        // Starting the timer at 0 makes the cases independent: one frame of 0.06 s stays below 0.1
        // s, and two make 0.12 s.
        w.timer = 0;
        // None of the cases expects 0, so this value shows whether the order has been written yet.
        body.sortingOrder = 0;
        Find("W").transform().SetPosition({1, c.y, 0});
        runner().StepFrame(0.06f);
        EXPECT_EQ(body.sortingOrder, 0) << "not before 0.1 s have gathered";
        runner().StepFrame(0.06f);
        EXPECT_EQ(body.sortingOrder, c.order);
    }
}

TEST_F(Walking, OrderBubbleCountsThePortionsStillToCome) {
    game::ClientsMovement& w = Open1(true);
    game::Dish dish;
    dish.spriteDish = eng::Assets::GetSprite("burger");
    auto& text = Get<eng::TextRenderer>("W/Bubble/Text");
    eng::GameObject& bubble = Find("W/Bubble");

    w.DisplayOrder(dish, 2);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(text.text, "2");
    EXPECT_EQ(Get<eng::SpriteRenderer>("W/Bubble/Dish").sprite, dish.spriteDish);
    w.ReceiveDish(dish);
    EXPECT_EQ(text.text, "1");
    EXPECT_TRUE(bubble.activeSelf());
    // The last portion brings the count to 0, which also hides the bubble.
    w.ReceiveDish(dish);
    EXPECT_EQ(text.text, "0");
    EXPECT_FALSE(bubble.activeSelf());

    // A placeholder text in the bubble does not disturb the count.
    w.DisplayOrder(dish, 2);
    // The count is held by the walker and not read back from the text, so the next dish gives 1
    // whatever the text says.
    text.text = "…";
    w.ReceiveDish(dish);
    EXPECT_EQ(text.text, "1");
    EXPECT_EQ(w.portionsToCome(), 1);
}

TEST_F(Walking, WalkerWithoutABubbleStillCountsItsPortions) {
    // The display, text and sprite references are left unset here, and the dish has no sprite
    // either, so ordering and receiving must work without them.
    game::ClientsMovement& w = Open1(false);
    game::Dish dish;
    w.DisplayOrder(dish, 2);
    w.ReceiveDish(dish);
    w.ReceiveDish(dish);
    EXPECT_EQ(w.portionsToCome(), 0);
}

}  // namespace
}  // namespace clientstest
