// The per-frame profile: off until asked, then one record per frame whose stages add up to the
// frame, and a table naming every stage; only the thread that runs the frames times into it.
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/core/FrameProfile.h"

namespace {

using eng::FrameProfile;
using eng::FrameStage;

class Profile : public EngineFixture {};

TEST_F(Profile, OffItRecordsNothingOnEachFrameIsOneRecordOfStagesThatAddUp) {
    FrameProfile& p = engine().profile();
    Step(5);
    EXPECT_EQ(p.frames(), 0u);
    EXPECT_EQ(FrameProfile::Active(), nullptr);

    p.SetEnabled(true);
    Step(3);
    EXPECT_EQ(p.frames(), 3u);
    double sum = 0;
    for (size_t i = 0; i < FrameProfile::kStages; ++i)
        sum += p.stage(static_cast<FrameStage>(i)).lastMicros;
    EXPECT_DOUBLE_EQ(sum, p.frame().lastMicros);

    const std::string table = p.Table();
    EXPECT_EQ(table.rfind("Frame profile over 3 frames\n", 0), 0u) << table;
    for (size_t i = 0; i < FrameProfile::kStages; ++i)
        EXPECT_NE(table.find(FrameProfile::StageName(static_cast<FrameStage>(i))),
                  std::string::npos)
            << table;
    EXPECT_NE(table.find("whole frame"), std::string::npos);

    p.Reset();
    EXPECT_EQ(p.frames(), 0u);
    EXPECT_DOUBLE_EQ(p.frame().totalMicros, 0.0);
}

TEST_F(Profile, OnlyTheFrameThreadTimesIntoIt) {
    engine().profile().SetEnabled(true);
    Step();
    EXPECT_EQ(FrameProfile::Active(), &engine().profile());
    const FrameProfile* fromWorker = &engine().profile();
    std::thread worker([&] { fromWorker = FrameProfile::Active(); });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
}

}  // namespace
