#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/WalkableGrid.h"

using namespace eng;

namespace {

// A 10 x 10 floor of unit cells from (0, 0), with a wall at x 5..6 from the bottom up to y 8.
class PathFinding : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& go = GameObject::Create("Floor");
        grid = &go.AddComponent<WalkableGrid>();
        grid->origin = {0, 0};
        grid->cellSize = 1;
        grid->width = 10;
        grid->height = 10;
        grid->blockedAreas = {{{5, 0}, {6, 8}}};
        grid->Rebuild();
    }

    // Every waypoint on a free cell and every leg on free cells only.
    void ExpectWalkable(const PathResult& r) {
        ASSERT_FALSE(r.waypoints.empty());
        for (size_t i = 0; i < r.waypoints.size(); ++i) {
            EXPECT_TRUE(grid->IsWalkable(r.waypoints[i])) << "waypoint " << i;
            if (i > 0) {
                EXPECT_TRUE(grid->LineOfSight(r.waypoints[i - 1].xy(), r.waypoints[i].xy()))
                    << "leg " << i;
            }
        }
    }

    WalkableGrid* grid = nullptr;
};

TEST_F(PathFinding, BendsAroundAWallAndKeepsToFreeCells) {
    PathResult r = grid->FindPath({2.5f, 2.5f, 0}, {8.5f, 2.5f, 0});
    ASSERT_FALSE(r.error) << r.errorText;
    EXPECT_EQ(r.waypoints.front(), (Vec3{2.5f, 2.5f, 0}));
    EXPECT_EQ(r.waypoints.back(), (Vec3{8.5f, 2.5f, 0}));
    ASSERT_GE(r.waypoints.size(), 3u);
    ExpectWalkable(r);
    // Over the top of the wall (it ends at y 8).
    float highest = 0, length = 0;
    for (size_t i = 0; i < r.waypoints.size(); ++i) {
        highest = std::max(highest, r.waypoints[i].y);
        if (i > 0) length += Vec3::Distance(r.waypoints[i - 1], r.waypoints[i]);
    }
    EXPECT_GE(highest, 8.0f);
    // The shortest way, hugging the wall's top corners, is about 13.1; waypoints sit on cell
    // centres, so a little more is fine, a detour is not.
    EXPECT_LT(length, 15.0f);
}

TEST_F(PathFinding, AnswersEachKindOfRequest) {
    grid->blockedAreas.push_back(
        {{5, 8}, {6, 10}});  // the wall up to the top: the right half is cut off
    grid->blockedAreas.push_back({{2, 5}, {3, 6}});  // a pillar
    grid->Rebuild();
    struct Case {
        const char* what;
        Vec3 from, to;
        const char* error;  // empty: a path
        size_t waypoints;   // 0: any number
    } cases[] = {
        {"open straight line", {0.5f, 0.5f, 0}, {4.5f, 6.5f, 0}, "", 2},
        {"same cell", {3.2f, 3.2f, 0}, {3.8f, 3.9f, 0}, "", 2},
        {"target off the grid", {0.5f, 0.5f, 0}, {12, 3, 0}, "outside the walkable area", 0},
        {"target in the wall", {0.5f, 0.5f, 0}, {5.5f, 3, 0}, "outside the walkable area", 0},
        {"target cut off", {0.5f, 0.5f, 0}, {8.5f, 3, 0}, "no route", 0},
        {"start in the pillar", {2.5f, 5.5f, 0}, {3.5f, 5.5f, 0}, "", 0},
        {"start far off the grid", {-5, -5, 0}, {3.5f, 1.5f, 0}, "outside the walkable area", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PathResult r = grid->FindPath(c.from, c.to);
        if (*c.error) {
            EXPECT_TRUE(r.error);
            EXPECT_NE(r.errorText.find(c.error), std::string::npos) << r.errorText;
            EXPECT_TRUE(r.waypoints.empty());
            continue;
        }
        ASSERT_FALSE(r.error) << r.errorText;
        ExpectWalkable(r);
        if (c.waypoints) {
            EXPECT_EQ(r.waypoints.size(), c.waypoints);
        }
        EXPECT_EQ(r.waypoints.back(), c.to);
    }
}

TEST_F(PathFinding, AgentAnswersOnALaterFrameAndOnlyItsLatestRequest) {
    PathAgent& agent = GameObject::Create("Walker").AddComponent<PathAgent>();
    std::vector<PathResult> answers;
    auto keep = [&](const PathResult& r) { answers.push_back(r); };

    uint64_t first = agent.StartPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, keep);
    EXPECT_TRUE(answers.empty()) << "never inside the call that asked";
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].requestId, first);
    EXPECT_FALSE(answers[0].error);
    EXPECT_TRUE(agent.IsDone());

    // A newer request replaces the one in flight: only the newer is answered.
    answers.clear();
    agent.StartPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, keep);
    uint64_t newer = agent.StartPath({0.5f, 0.5f, 0}, {0.5f, 6.5f, 0}, keep);
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].requestId, newer);
    EXPECT_EQ(answers[0].waypoints.back(), (Vec3{0.5f, 6.5f, 0}));

    // A cancelled request and one of a destroyed agent are never answered.
    answers.clear();
    agent.StartPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, keep);
    agent.CancelCurrentPath();
    PathAgent& doomed = GameObject::Create("Doomed").AddComponent<PathAgent>();
    doomed.StartPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, keep);
    Destroy(&doomed.gameObject());
    Step(3);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PathFinding, AgentWithoutAFloorAnswersWithAnError) {
    Destroy(&grid->gameObject());
    Step();
    PathAgent& agent = GameObject::Create("Walker").AddComponent<PathAgent>();
    PathResult got;
    agent.StartPath({0, 0, 0}, {1, 1, 0}, [&](const PathResult& r) { got = r; });
    Step();
    EXPECT_TRUE(got.error);
    EXPECT_NE(got.errorText.find("no walkable grid"), std::string::npos);
}

}  // namespace
