// The come-back reminders: the fire-time rules of the morning and the late evening, the set a
// pause leaves in the schedule file and a resume clears, the two channels, an opened
// notification reported to analytics, and the permission asked at start until it is granted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/Localization.h"
#include "engine/text/TimeZone.h"
#include "game/services/AnalizeFirebase.h"
#include "game/services/NotificationManager.h"
#include "game/services/NotificationPermissionManager.h"
#include "tests/game/SceneSupport.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::LocalNotifications;
using eng::PlayerPrefs;
using game::NotificationManager;

// Builds a local time in May 2026, so the expectations below read as day, hour and minute. The
// Local kind matters because the manager's rules work on the player's wall clock, not on UTC.
DateTime Local(int day, int hour, int minute, int second = 0) {
    return DateTime::FromParts(2026, 5, day, hour, minute, second, DateTimeKind::Local);
}

// The table fixes three rules and their order. A pause before 09:00 is first moved up to 09:00,
// then the delay is added, and a result later than 22:00 goes to 09:00 of the following day. So
// 07:30 plus 240 minutes counts from 09:00 and gives 13:00, while 19:00 plus 240 gives 23:00 and
// ends at 09:00 on the 2nd.
TEST(NotificationFireTime, EveningsMoveToTheNextMorningAndEarlyPausesCountFromNine) {
    struct Case {
        DateTime pause;
        int minutes;
        DateTime fire;
    };
    // Delays are in minutes, so a day is 1440 of them.
    const int day = 24 * 60;
    // The rows with seconds pin the edges. 18:00:00 plus four hours lands on 22:00:00 and stays,
    // while one second later it moves to the morning. 08:59:59 is lifted to 09:00 and gives
    // 13:00:00, while 09:00:01 keeps its second. A late pause adds its days first and moves
    // afterwards: 22:30 on the 1st plus 14 days is 22:30 on the 15th, so it fires on the 16th.
    const Case cases[] = {
        {Local(1, 7, 30), 240, Local(1, 13, 0)},
        {Local(1, 7, 30), day, Local(2, 9, 0)},
        {Local(1, 19, 0), 240, Local(2, 9, 0)},
        {Local(1, 21, 0), 240, Local(2, 1, 0)},  // after midnight stays
        {Local(1, 22, 30), day, Local(3, 9, 0)},
        {Local(1, 22, 30), 14 * day, Local(16, 9, 0)},
        {Local(1, 10, 0), 7 * day, Local(8, 10, 0)},
        {Local(1, 18, 0), 240, Local(1, 22, 0)},  // exactly 22:00:00 stays
        {Local(1, 18, 0, 1), 240, Local(2, 9, 0)},
        {Local(1, 8, 59, 59), 240, Local(1, 13, 0)},
        {Local(1, 9, 0, 1), 240, Local(1, 13, 0, 1)},
    };
    // Times are compared as ISO text so that a failure prints both readably, and the message names
    // the row by its pause and delay.
    for (const Case& c : cases)
        EXPECT_EQ(NotificationManager::FireTime(c.pause, c.minutes).ToIsoString(),
                  c.fire.ToIsoString())
            << c.pause.ToIsoString() << " + " << c.minutes;
}

// Runs the manager in an engine whose clock, zone and strings are fixed, so that fire times and
// texts can be checked exactly. Tests drive it through the engine's pause and resume and then read
// the notification schedule back.
class Notifications : public EngineFixture {
  protected:
    // 19:00 local (UTC+3).
    void Configure(eng::HeadlessOptions& o) override {
        // The start is given in UTC. It becomes 19:00 through the 180-minute zone that SetUp
        // installs, and the expected fire times depend on both values together.
        o.startUtc = DateTime::FromParts(2026, 5, 1, 16, 0, 0, DateTimeKind::Utc);
    }
    // The base SetUp comes first, since it makes the data folder that WriteStrings fills and
    // starts the engine. The zone and the strings have to be in place before a test opens a
    // manager, because they decide its fire times and texts.
    void SetUp() override {
        EngineFixture::SetUp();
        scenetest::ResetRestaurantStatics();
        eng::Analytics::Reset();
        game::RegisterGameComponents();
        eng::TimeZone::SetLocal(std::make_unique<eng::FixedOffsetTimeZone>(180));
        WriteStrings();
    }
    // The base TearDown goes first, so the engine is already destroyed when the statics are reset.
    // It also deletes the folder that holds the string table, which is why the localization set up
    // in WriteStrings is reset here as well.
    void TearDown() override {
        EngineFixture::TearDown();
        scenetest::ResetRestaurantStatics();
        eng::Analytics::Reset();
        eng::Localization::Reset();
    }
    // The string table in both languages, in a folder of the test's own.
    void WriteStrings() {
        namespace fs = std::filesystem;
        const fs::path root = dataDir() / "localization";
        fs::create_directories(root / "en");
        fs::create_directories(root / "ru");
        std::ofstream(root / "locales.json") << R"(["en", "ru"])";
        std::ofstream(root / "en" / "NotificationStrings.json")
            << R"({"OfflineEarningsTitle":"Full of coins","OfflineEarningsText":"Collect them",
                  "GameReminderTitle":"Guests wait","GameReminderText":"Serve them"})";
        std::ofstream(root / "ru" / "NotificationStrings.json")
            << R"({"OfflineEarningsTitle":"Полно монет","OfflineEarningsText":"Заберите",
                  "GameReminderTitle":"Гости ждут","GameReminderText":"Накормите"})";
        eng::Localization::SetRoot(root.string());
        // English is the default for the tests; one that wants Russian selects it again before it
        // pauses.
        eng::Localization::SelectLocale("en");
    }
    // Adds a manager on its own object and runs one frame, in which it starts. When this returns,
    // the channels exist, old entries are gone and a launch notification has been handled, so
    // whatever the start should see must be set up before the call.
    NotificationManager& OpenManager(const char* name = "Notifications") {
        auto& m = eng::GameObject::Create(name).AddComponent<NotificationManager>();
        Step();
        return m;
    }
    static std::vector<eng::ScheduledNotification> Scheduled() {
        return LocalNotifications::Scheduled();
    }
};

// Plants what an earlier session could leave: a channel under an id the manager also uses, and an
// entry due tomorrow.
TEST_F(Notifications, StartingCreatesBothChannelsAndClearsTheSchedule) {
    eng::NotificationChannel old;
    old.id = "game_reminder";
    LocalNotifications::RegisterNotificationChannel(old);
    eng::Notification left;
    left.fireTime = eng::Clock::Now().AddDays(1);
    LocalNotifications::SendNotification(left, "game_reminder");
    // Proves that the entry really was scheduled; otherwise the empty schedule checked below would
    // mean nothing.
    ASSERT_EQ(Scheduled().size(), 1u);

    OpenManager();
    EXPECT_TRUE(Scheduled().empty());
    const auto channels = LocalNotifications::Channels();
    // Two channels, not three: the manager's game_reminder takes the place of the planted one with
    // the same id, and carries the name and description that the planted one was not given.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, "panel_offline");
    EXPECT_EQ(channels[0].name, "Earning money offline is complete");
    EXPECT_EQ(channels[0].description, "Notification that offline earnings are full");
    EXPECT_EQ(channels[1].id, "game_reminder");
    EXPECT_EQ(channels[1].name, "Reminder");
    EXPECT_EQ(channels[1].description, "Reminder to return to the game");
    for (const auto& c : channels) {
        EXPECT_EQ(c.importance, eng::NotificationImportance::Default);
        EXPECT_FALSE(c.enableVibration || c.enableLights || c.canShowBadge || c.canBypassDnd);
    }
}

// Entry 0 is the offline-earnings notice, four hours after the pause, and entries 1 to 4 are the
// reminders. The order in the schedule is part of what is checked.
TEST_F(Notifications, APauseAtSevenInTheEveningLeavesFiveEntriesAndAResumeEmptiesThem) {
    // With the value 1 the offline notice is scheduled; the locale test below stores 2 and gets
    // only the reminders.
    PlayerPrefs::SetInt("NextLevelTutorialShown", 1);
    OpenManager();
    engine().Pause();
    auto entries = Scheduled();
    ASSERT_EQ(entries.size(), 5u);
    const eng::Notification& offline = entries[0].notification;
    EXPECT_EQ(entries[0].channel, "panel_offline");
    EXPECT_EQ(offline.title, "Full of coins");
    EXPECT_EQ(offline.text, "Collect them");
    EXPECT_EQ(offline.largeIcon, "icon_offline");
    EXPECT_EQ(offline.fireTime.ToIsoString(), Local(2, 9, 0).ToIsoString());  // 23:00 moves
    // Whole days after 19:00 land on 19:00 again, which is before 22:00, so unlike the offline
    // notice these are not moved: the 2nd, 3rd, 8th and 15th.
    const int days[] = {1, 2, 7, 14};
    for (size_t i = 0; i < 4; ++i) {
        const auto& e = entries[i + 1];
        EXPECT_EQ(e.channel, "game_reminder");
        EXPECT_EQ(e.notification.title, "Guests wait");
        EXPECT_EQ(e.notification.text, "Serve them");
        EXPECT_EQ(e.notification.largeIcon, "icon_1");
        // To the second: the pause came one frame after 19:00.
        EXPECT_EQ(e.notification.fireTime.ToString(eng::Culture::Invariant()),
                  Local(1 + days[i], 19, 0).ToString(eng::Culture::Invariant()));
    }
    for (const auto& e : entries) {
        EXPECT_EQ(e.notification.smallIcon, "icon_2");
        EXPECT_EQ(e.notification.number, 1);
        EXPECT_TRUE(e.notification.shouldAutoCancel);
        EXPECT_TRUE(e.notification.showInForeground);
    }
    // The pause also stores the login time, written in the current culture. No frame runs between
    // the pause and this check, so the clock still shows the same time.
    EXPECT_EQ(PlayerPrefs::GetString("LastLoginDate"),
              eng::Clock::Now().ToString(eng::Culture::Current()));

    // A resume drops the entries but keeps the channels, so the next pause can schedule again
    // without a new start.
    engine().Resume();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(LocalNotifications::Channels().size(), 2u);
}

// The first set is cleared by the resume. The direct call then comes on top of the second pause
// with no resume between, so a pause that only appended would leave ten entries here.
TEST_F(Notifications, PausesWithoutAReturnBetweenThemReplaceTheSet) {
    PlayerPrefs::SetInt("NextLevelTutorialShown", 1);
    OpenManager();
    engine().Pause();
    runner().JumpClock(60);
    engine().Resume();
    engine().Pause();
    // A phone may report a pause again before any return.
    for (auto* b : engine().FindObjectsOfType<NotificationManager>()) b->OnApplicationPause(true);
    EXPECT_EQ(Scheduled().size(), 5u);
}

TEST_F(Notifications,
       TheOfflineNotificationWaitsForTheNextLevelTutorialAndTheTextsFollowTheLocale) {
    // Any leftover offline notice would make this five entries and put panel_offline first, so the
    // count and the channel check together show that it was left out.
    PlayerPrefs::SetInt("NextLevelTutorialShown", 2);
    eng::Localization::SelectLocale("ru");
    OpenManager();
    engine().Pause();
    const auto entries = Scheduled();
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& e : entries) {
        EXPECT_EQ(e.channel, "game_reminder");
        EXPECT_EQ(e.notification.title, "Гости ждут");
    }
}

// The copy is gone after one frame and the static instance still points to the first manager.
// Loading an empty scene then shows that the survivor is not tied to the scene it was created in.
TEST_F(Notifications, OneManagerLivesAcrossScenesAndASecondCopyRemovesItself) {
    NotificationManager& first = OpenManager();
    eng::GameObject& copy = eng::GameObject::Create("Copy");
    copy.AddComponent<NotificationManager>();
    Step();
    EXPECT_EQ(NotificationManager::Instance.get(), &first);
    EXPECT_TRUE(engine().FindByPath("Copy") == nullptr);

    eng::SceneManager::RegisterSceneJson("Next", R"({"scene":"Next","objects":[]})");
    ASSERT_TRUE(runner().LoadScene("Next"));
    EXPECT_EQ(NotificationManager::Instance.get(), &first);
    PlayerPrefs::SetInt("NextLevelTutorialShown", 1);
    engine().Pause();
    EXPECT_EQ(Scheduled().size(), 5u);  // the copy scheduled nothing of its own
}

// The launch notification and the analytics component are both in place before the manager opens,
// because the manager looks at them while it starts.
TEST_F(Notifications, AnOpenedNotificationIsLoggedAndReportedWhenAnalyticsRuns) {
    LocalNotifications::SetLaunchNotification("Guests wait");
    eng::GameObject::Create("Analytics").AddComponent<game::AnalizeFirebase>();
    OpenManager();
    EXPECT_TRUE(eng::Debug::Contains("Пользователь открыл уведомление: Guests wait"));
    const auto& events = eng::Analytics::Events();
    // The asserts on the sizes stop the test before an index could run past the end.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].name, "push_notification_opened");
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].name, "notification_title");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "Guests wait");
}

TEST_F(Notifications, AnOpenedNotificationWithoutAnalyticsIsOnlyLogged) {
    LocalNotifications::SetLaunchNotification("Guests wait");
    OpenManager();
    EXPECT_TRUE(eng::Debug::Contains("Пользователь открыл уведомление: Guests wait"));
    EXPECT_TRUE(eng::Analytics::Events().empty());
}

// Adds the start-up permission request to the same set-up; the answer comes from
// NotificationPermission and the grant is kept in PlayerPrefs.
class Permission : public Notifications {
  protected:
    // Runs three frames, so that the request, its answer and the handling of that answer are over
    // before a test reads the results.
    void StartLevel() {
        eng::GameObject::Create("Permission").AddComponent<game::NotificationPermissionManager>();
        Step(3);
    }
};

// No answer is set here, and the request ends as a denial. Nothing is stored for it, which is what
// makes the next start ask again.
TEST_F(Permission, ADenialIsWarnedAboutAndAskedAgainAtTheNextStart) {
    StartLevel();
    EXPECT_EQ(eng::NotificationPermission::requestCount(), 1);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning,
                                     "Разрешение на отправку уведомлений отклонено."));
    EXPECT_FALSE(PlayerPrefs::HasKey("NotificationPermissionGranted"));
    // Restart replaces the engine but keeps the data folder and the request counter, so the second
    // request brings the count to 2.
    Restart();
    StartLevel();
    EXPECT_EQ(eng::NotificationPermission::requestCount(), 2);
}

TEST_F(Permission, AGrantIsStoredAndNeverAskedAgain) {
    eng::NotificationPermission::SetAnswer(eng::PermissionAnswer::Allow);
    StartLevel();
    EXPECT_TRUE(eng::Debug::Contains("Разрешение на отправку уведомлений предоставлено."));
    EXPECT_EQ(PlayerPrefs::GetInt("NotificationPermissionGranted"), 1);
    // The grant is already written out, not just held in memory, so it is there for the session
    // after the restart.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // Sets the counter back, so the zero below speaks for the second session alone.
    eng::NotificationPermission::Reset();
    Restart();
    StartLevel();
    EXPECT_EQ(eng::NotificationPermission::requestCount(), 0);
}

// The stored number is treated as a flag: 7 counts as granted just as 1 does.
TEST_F(Permission, AnyStoredValueButZeroAsksNothing) {
    PlayerPrefs::SetInt("NotificationPermissionGranted", 7);
    StartLevel();
    EXPECT_EQ(eng::NotificationPermission::requestCount(), 0);
}

}  // namespace
