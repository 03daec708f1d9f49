// The level's play time in the save: what a pause, a resume, a quit and a restart add to it.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace servicestest {
namespace {

using eng::DateTime;

TEST_F(AnalyticsLevel, NothingCountsBeforeTheLevelsClockStarts) {
    // The service never becomes ready, so the level-begin event never starts the clock.
    eng::Analytics::SetDependencyStatus(eng::DependencyStatus::UnavailableOther);
    OpenLevel();
    runner().StepFrame(30);
    engine().Pause();
    EXPECT_EQ(Saved().totalLevelPlayTime, 0);
    EXPECT_EQ(Saved().levelStartTime, DateTime::MinValue());
    // A return starts it.
    engine().Resume();
    runner().StepFrame(40);
    engine().Pause();
    EXPECT_DOUBLE_EQ(Saved().totalLevelPlayTime, 40);
}

TEST_F(AnalyticsLevel, AQuitAfterAPauseAddsNothingMore) {
    OpenLevel();
    ASSERT_TRUE(WaitForLevelBegin());
    runner().StepFrame(100);
    engine().Pause();
    EXPECT_DOUBLE_EQ(Saved().totalLevelPlayTime, 100);
    runner().JumpClock(50);
    engine().Quit();
    EXPECT_DOUBLE_EQ(Saved().totalLevelPlayTime, 100);

    // The hours the game was closed are no play time either.
    clockOffset_ = 5 * 3600;
    Reopen();
    OpenLevel();
    runner().StepFrame(20);
    engine().Quit();
    EXPECT_DOUBLE_EQ(Saved().totalLevelPlayTime, 120);
}

}  // namespace
}  // namespace servicestest
