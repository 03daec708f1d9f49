// The analytics gateway: the service settings and the crash-report key, the level-begin and
// level-complete events as written to the events file, the other events' names and parameters,
// and sends that fail without stopping the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnalyticsFixture.h"

namespace servicestest {
namespace {

using eng::Analytics;
using eng::Debug;

// Follows one level from the gateway's start to its begin event, then opens the level again to
// show that the saved flag, not the running session, prevents a second event.
TEST_F(AnalyticsLevel, TheLevelBeginsOnceWithItsSettingsRecorded) {
    OpenLevel("250");
    EXPECT_TRUE(Analytics::Events().empty());  // readiness is only known in a later frame
    Step();
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Firebase Analytics initialized"));
    const eng::AnalyticsSettingsRecord settings = Analytics::settings();
    EXPECT_TRUE(settings.collectionEnabled);
    EXPECT_EQ(settings.sessionTimeoutSeconds, 60);
    EXPECT_EQ(settings.userProperties.at("favorite_color"), "blue");
    EXPECT_EQ(eng::CrashReporter::customKeys().at("current_scene"), "level_1");
    EXPECT_TRUE(eng::CrashReporter::reportUncaughtExceptionsAsFatal());
    EXPECT_TRUE(eng::CrashReporter::collectionEnabled());
    // Read back from disk, so the settings are checked as written and not just as held in memory.
    nlohmann::json written =
        nlohmann::json::parse(eng::FileIO::ReadAllText(Analytics::SettingsFilePath()));
    EXPECT_EQ(written["userProperties"]["favorite_color"], "blue");
    EXPECT_EQ(written["sessionTimeoutSeconds"], 60);
    EXPECT_EQ(written["applicationId"], "restaurant-local");

    // The begin event waits a second after readiness, so 0.9 seconds must still show nothing;
    // WaitForLevelBegin then covers the rest.
    runner().StepSeconds(0.9);
    EXPECT_TRUE(Analytics::Events().empty());  // a second after the service is ready
    ASSERT_TRUE(WaitForLevelBegin());
    std::vector<nlohmann::ordered_json> lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "beginning_of_the_level");
    // The coins are the "250" given to OpenLevel, sent as text. The extra parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_EQ(lines[0]["params"],
              (nlohmann::ordered_json{{"name_lvl", "Level_1"}, {"coins_virtual", "250"}}));
    game::GameData saved = Saved();
    EXPECT_TRUE(saved.beginningOfLevelEventSent);
    EXPECT_NE(saved.levelStartTime, eng::DateTime::MinValue());
    EXPECT_EQ(saved.totalLevelPlayTime, 0);

    // Back in the same level: no second begin event.
    Reopen();
    OpenLevel();
    runner().StepSeconds(2);
    // The list in memory starts anew after Reopen, while the events file carries over. Hence no
    // event is found here, yet the file still has its one line from the first visit.
    EXPECT_TRUE(Named("beginning_of_the_level").empty());
    EXPECT_EQ(FileLines().size(), 1u);
}

// The total play time is rounded up once, not per stretch: 59 + 1 seconds make 60 and give 1
// minute, where rounding each stretch would give 2. 61 seconds give 2, and three stretches of 200
// make 600, exactly 10.
TEST_F(AnalyticsLevel, TheLevelsPlayTimeIsReportedInMinutesRoundedUp) {
    const struct {
        std::vector<float> stretches;  // played, with a pause and a resume between each
        double minutes;
    } cases[] = {{{200, 200, 200}, 10}, {{61}, 2}, {{59, 1}, 1}};
    for (const auto& c : cases) {
        Reopen();
        // Reopen keeps the save, and the sent flags in it would suppress the next case's events.
        game::SaveSystem::ClearSaveFile();
        OpenLevel();
        ASSERT_TRUE(WaitForLevelBegin());
        for (size_t i = 0; i < c.stretches.size(); ++i) {
            // The whole stretch is one long frame, so the sum is exact and no stray frame time
            // pushes a total past a full minute.
            runner().StepFrame(c.stretches[i]);
            // The last stretch runs straight into the completion, without a pause, so the time
            // since the last resume must be counted as well.
            if (i + 1 == c.stretches.size()) break;
            engine().Pause();
            // Time away would show at once: with both gaps counted, the first case would be 2600
            // seconds, or 44 minutes instead of 10.
            runner().JumpClock(1000);  // away, not playing
            engine().Resume();
        }
        analytics_->CompleateForLevel();
        auto done = Named("completing_the_level");
        ASSERT_EQ(done.size(), 1u);
        ASSERT_EQ(done[0].parameters.size(), 2u);
        EXPECT_EQ(done[0].parameters[0].name, "name_lvl");
        EXPECT_EQ(std::get<std::string>(done[0].parameters[0].value), "Level_1");
        EXPECT_EQ(done[0].parameters[1].name, "time_spent_minutes");
        EXPECT_EQ(std::get<double>(done[0].parameters[1].value), c.minutes);
        EXPECT_EQ(FileLines().back()["params"]["time_spent_minutes"], c.minutes);
        EXPECT_TRUE(Saved().compleateOfLevelEventSent);
        // The total is cleared in the save once reported, so the next level counts from zero.
        EXPECT_EQ(Saved().totalLevelPlayTime, 0);

        // A second completion in the same level sends and saves nothing.
        const std::string before = eng::FileIO::ReadAllText(game::SaveSystem::saveFilePath);
        // The extra 30 seconds would change the saved play time if the second call wrote anything,
        // so comparing the whole file text catches it.
        runner().StepFrame(30);
        analytics_->CompleateForLevel();
        EXPECT_EQ(Named("completing_the_level").size(), 1u);
        EXPECT_EQ(eng::FileIO::ReadAllText(game::SaveSystem::saveFilePath), before);
    }
}

// Sends come straight after OpenLevel with no frames stepped, before the level-begin event is due,
// so the seven lines in the file are exactly these seven calls in order.
TEST_F(AnalyticsLevel, EventsOfTheOtherPartsOfTheGame) {
    OpenLevel();
    analytics_->WalkthroughTutorialLog(true, true, false, false, false);
    analytics_->SendPushNotificationOpenedEvent("Reminder");
    analytics_->FinisTutorLogEvent();
    analytics_->ClosepanelOffineEarnings();
    analytics_->TestLogEventAds();
    analytics_->ClickAdsOffineEarnings();
    analytics_->SendLogEventLargeReward();
    std::vector<nlohmann::ordered_json> lines = FileLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["event"], "tutro_progress_level_1");
    // Compared as dumped text, which pins the order of the five parameters and that each flag is
    // sent as the word "true" or "false", not as a JSON boolean.
    EXPECT_EQ(
        lines[0]["params"].dump(),
        R"({"station_unlocking":"true","click_on_the_box":"true","opening_booster_panel":"false","buying_booster":"false","buying_new_level":"false"})");
    EXPECT_EQ(lines[1]["params"], (nlohmann::ordered_json{{"notification_title", "Reminder"}}));
    const char* names[] = {"tutro_progress_level_1",
                           "push_notification_opened",
                           Analytics::kEventTutorialComplete,
                           "ad_offer_decline_offline_earning",
                           "ads_x2_money",
                           "ads_earning_offline",
                           "ads_get_big_reward"};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["event"], names[i]);
    // The first two events carry parameters; the remaining five are sent with none.
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_TRUE(lines[i]["params"].empty()) << i;
}

TEST_F(AnalyticsLevel, AFailedSendIsLoggedAndTheGameGoesOn) {
    // Set before the level opens, so that the begin event itself is the first send to fail.
    Analytics::SetSendFailure("network down");
    OpenLevel();
    // The level is marked as begun even though the send failed. The event survives in
    // `bufferedEvents` instead, so a later retry delivers it without a second one being created.
    ASSERT_TRUE(runner().StepUntil([] { return Saved().beginningOfLevelEventSent; }, 300));
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error, "Error sending event: network down"));
    ASSERT_EQ(analytics_->bufferedEvents.size(), 1u);
    EXPECT_EQ(analytics_->bufferedEvents[0].eventName, "beginning_of_the_level");

    // The buttons' events are guarded the same way: the button's own work still runs.
    Debug::ClearRecords();
    analytics_->TestLogEventAds();
    analytics_->FinisTutorLogEvent();
    EXPECT_EQ(std::count_if(Debug::Records().begin(), Debug::Records().end(),
                            [](const eng::LogRecord& r) {
                                return r.text == "Error sending event: network down";
                            }),
              2);
    analytics_->CompleateForLevel();
    EXPECT_TRUE(Saved().compleateOfLevelEventSent);
    // The begin and completion events are kept for a retry. The two button events in between were
    // only logged, so they add nothing here.
    EXPECT_EQ(analytics_->bufferedEvents.size(), 2u);

    // Once the service takes events again, the kept ones can go out.
    Analytics::SetSendFailure("");
    analytics_->RetrySendingEvents();
    EXPECT_TRUE(analytics_->bufferedEvents.empty());
    // Both kept events reach the file on the retry, and the failed button events never do.
    EXPECT_EQ(FileLines().size(), 2u);
}

TEST_F(AnalyticsLevel, AGatewayWithoutItsMenuAndWalletLogsAndKeepsTheGameRunning) {
    // The component is added bare, with neither menu nor wallet assigned, in place of OpenLevel's
    // full setup.
    eng::GameObject::Create("Services").AddComponent<game::AnalizeFirebase>();
    // Well past the one-second wait after readiness, so a begin event would have been sent by now
    // if it were going to be.
    runner().StepSeconds(2);
    EXPECT_TRUE(Named("beginning_of_the_level").empty());
    EXPECT_FALSE(Saved().beginningOfLevelEventSent);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "no coin wallet is assigned"));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "crash reports name no level"));

    game::AnalizeFirebase::Instance->LogMaxStationLevel("dish_01");
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "maximum station level of dish_01"));
    // This event needs neither the menu nor the wallet, so it still goes out from the same
    // incomplete gateway.
    game::AnalizeFirebase::Instance->FinisTutorLogEvent();
    EXPECT_EQ(Named(eng::Analytics::kEventTutorialComplete).size(), 1u);
}

TEST_F(AnalyticsLevel, AnUnavailableServiceSendsNoLevelBegin) {
    // The status has to be in place before the level opens, because the gateway asks for it as it
    // starts.
    Analytics::SetDependencyStatus(eng::DependencyStatus::UnavailableMissing);
    OpenLevel();
    runner().StepSeconds(2);
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error,
                                "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_TRUE(Analytics::Events().empty());
    // The flag stays false, so the save does not claim an event that was never attempted.
    EXPECT_FALSE(Saved().beginningOfLevelEventSent);
}

}  // namespace
}  // namespace servicestest
