/*
 * Drives the static CrashReporter through one long test: uncaught reports are raised while the
 * fatal flag, a custom key and collection change between them, then the stored list and what the
 * sink received are compared. The reporter's state is shared by the whole process, so the test
 * begins with Reset, and the order of calls decides what each report carries.
 */
#include <gtest/gtest.h>

#include "engine/platform/CrashReporter.h"

using eng::CrashReporter;

namespace {

TEST(CrashReporter, UncaughtReportsFollowTheSettingsAndCarryTheKeysOfTheirMoment) {
    CrashReporter::Reset();
    std::vector<std::string> sunk;
    CrashReporter::SetSink([&](const eng::CrashReport& r) { sunk.push_back(r.message); });

    CrashReporter::SetCustomKey("current_scene", "Level_1");
    CrashReporter::ReportUncaught("first");
    CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
    CrashReporter::SetCustomKey("current_scene", "Level_2");
    CrashReporter::ReportUncaught("second");
    CrashReporter::SetCollectionEnabled(false);
    CrashReporter::ReportUncaught("while off");
    CrashReporter::SetCollectionEnabled(true);

    const auto reports = CrashReporter::Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message, "first");
    EXPECT_FALSE(reports[0].fatal);
    EXPECT_EQ(reports[0].keys.at("current_scene"), "Level_1");
    EXPECT_EQ(reports[1].message, "second");
    EXPECT_TRUE(reports[1].fatal);
    EXPECT_EQ(reports[1].keys.at("current_scene"), "Level_2");
    EXPECT_EQ(sunk, (std::vector<std::string>{"first", "second"}));

    // A fault repeating every frame keeps only the latest reports.
    for (size_t i = 0; i < CrashReporter::kMaxReports + 5; ++i)
        CrashReporter::Report("again " + std::to_string(i), false);
    // Two reports were stored before the loop, so kMaxReports + 7 have been accepted by now and
    // the oldest have made room.
    const auto kept = CrashReporter::Reports();
    ASSERT_EQ(kept.size(), CrashReporter::kMaxReports);
    // Numbering starts at 0, so the last message ends in kMaxReports + 4.
    EXPECT_EQ(kept.back().message, "again " + std::to_string(CrashReporter::kMaxReports + 4));

    CrashReporter::Reset();
    EXPECT_TRUE(CrashReporter::Reports().empty());
    EXPECT_TRUE(CrashReporter::customKeys().empty());
    EXPECT_FALSE(CrashReporter::reportUncaughtExceptionsAsFatal());
}

}  // namespace
