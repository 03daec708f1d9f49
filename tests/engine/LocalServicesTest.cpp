// The local services that stand in for the phone's: rewarded videos, the notification schedule
// and the notification permission. Each answers through the main-thread queue in a later frame,
// and reports only what really happened.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/Text.h"

using namespace eng;
using uitest::Journal;

namespace {

// Writes each event of the ad service into a list, in the order they arrive.
class AdEventLog {
  public:
    // The handlers keep a pointer to this log, so it has to stay alive and in place while frames
    // that can deliver events are stepped.
    explicit AdEventLog(RewardedAds& ads) {
        ads.events.initialized.Add([this] { seen.push_back("initialized"); });
        ads.events.loaded.Add([this](bool) { seen.push_back("loaded"); });
        ads.events.failedToLoad.Add([this] { seen.push_back("failedToLoad"); });
        ads.events.shown.Add([this] { seen.push_back("shown"); });
        ads.events.showFailed.Add([this] { seen.push_back("showFailed"); });
        // The flag becomes part of the text, "closed finished" against "closed", so one comparison
        // of the list checks both the order of events and how the video ended.
        ads.events.closed.Add([this](bool f) { seen.push_back(f ? "closed finished" : "closed"); });
        ads.events.finished.Add([this](double, std::string) { seen.push_back("finished"); });
        ads.events.clicked.Add([this] { seen.push_back("clicked"); });
    }
    std::vector<std::string> seen;
};

class RewardedAdsTest : public EngineFixture {
  protected:
    // Looks the service up on each call instead of keeping a reference, so a test that calls
    // Restart() in a loop talks to whichever service is current at that moment.
    RewardedAds& ads() { return *RewardedAds::Current(); }
    // Initialised with automatic caching, as the game sets the service up.
    void SetUpService() {
        // Cache() follows in the same frame as Initialize(), before the initialisation has been
        // reported. The service accepts that; what it refuses is a Cache() with no Initialize()
        // before it.
        ads().SetAutoCache(true);
        ads().Initialize("");
        ads().Cache();
    }
};

TEST_F(RewardedAdsTest, FillSettingsParseFromTheCommandLineForm) {
    struct Case {
        const char* text;
        bool ok;
        AdFill fill;
        double seconds;
    };
    // Without a number the load time is 2 seconds: "loads" gives 2, "loads:5" gives 5. "fail"
    // takes no number, so "fail:3" is refused as a whole, as are a negative, an unreadable or an
    // empty number.
    const Case cases[] = {
        {"loads", true, AdFill::Loads, 2},
        {"loads:5", true, AdFill::Loads, 5},
        {"nofill:0.5", true, AdFill::NoFill, 0.5},
        {"fail", true, AdFill::LoadFails, 2},
        {"never", true, AdFill::NeverLoads, 2},
        {"fail:3", false, AdFill::Loads, 0},
        {"loads:-1", false, AdFill::Loads, 0},
        {"loads:abc", false, AdFill::Loads, 0},
        {"loads:", false, AdFill::Loads, 0},
        {"sometimes", false, AdFill::Loads, 0},
        {"", false, AdFill::Loads, 0},
    };
    for (const Case& c : cases) {
        auto parsed = AdFillSetting::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // A refused text leaves the optional empty, so it must not be dereferenced. The fill and
        // the 0 seconds in those rows are fillers that are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(parsed->fill, c.fill) << c.text;
        EXPECT_DOUBLE_EQ(parsed->loadSeconds, c.seconds) << c.text;
    }
}

TEST_F(RewardedAdsTest, EventsArriveInALaterFrameNeverInsideTheCall) {
    AdEventLog log(ads());
    ads().Initialize("");
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(ads().initialized());
    Step();
    // Comparing the whole list also shows that the initialisation was reported once and with
    // nothing beside it.
    EXPECT_EQ(log.seen, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(ads().initialized());

    EXPECT_FALSE(ads().Show());  // nothing loaded
    // The false result tells the caller at once, but the event still waits for the next frame: the
    // list holds just "initialized" until Step() runs.
    EXPECT_EQ(log.seen.size(), 1u);
    Step();
    EXPECT_EQ(log.seen.back(), "showFailed");
}

TEST_F(RewardedAdsTest, CachingBeforeInitialisationLoadsNothing) {
    AdEventLog log(ads());
    ads().Cache();
    // Long enough for a load to show itself: a later test that sets no fill has its video ready
    // after 3 seconds.
    runner().StepSeconds(5);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(ads().IsLoaded());
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "before the service was initialised"));
}

TEST_F(RewardedAdsTest, EachFillEndsALoadItsOwnWay) {
    struct Case {
        const char* fill;
        double before;  // seconds in which nothing but the initialisation may be reported
        std::vector<std::string> after10s;
        bool loaded;
    };
    const Case cases[] = {
        {"loads:3", 2.5, {"initialized", "loaded"}, true},
        {"nofill:3", 2.5, {"initialized", "failedToLoad"}, false},
        {"fail", 0, {"initialized", "failedToLoad"}, false},
        {"never", 9, {"initialized"}, false},
    };
    for (const Case& c : cases) {
        // Each row needs a service that has neither been initialised nor loaded anything,
        // otherwise the exact event lists below would depend on the row before.
        Restart();
        // The fill is set after the restart and before SetUpService(), because Cache() is what
        // begins the load that the fill decides.
        RewardedAds::SetFill(*AdFillSetting::Parse(c.fill));
        AdEventLog log(ads());
        SetUpService();
        // The "fail" row has 0 here and skips this check, so the table says nothing about how soon
        // that failure is reported.
        if (c.before > 0) {
            runner().StepSeconds(c.before);
            EXPECT_EQ(log.seen, std::vector<std::string>{"initialized"}) << c.fill;
        }
        // Adds to the time already stepped: "nofill:3" is read at 12.5 seconds, about 9.5 after
        // its failure. The list still holds one "failedToLoad", so automatic caching does not try
        // again within that time.
        runner().StepSeconds(10);
        EXPECT_EQ(log.seen, c.after10s) << c.fill;
        EXPECT_EQ(ads().IsLoaded(), c.loaded) << c.fill;
    }
}

TEST_F(RewardedAdsTest, AWatchedVideoFinishesThenClosesAndTheNextOneLoads) {
    RewardedAds::SetFill(*AdFillSetting::Parse("loads:1"));
    AdEventLog log(ads());
    SetUpService();
    // Half a second more than the 1-second load, which leaves room for the frames that
    // initialisation and event delivery take.
    runner().StepSeconds(1.5);
    ASSERT_TRUE(ads().IsLoaded());
    // Drops "initialized" and "loaded", so the lists below begin with the call to Show().
    log.seen.clear();

    ASSERT_TRUE(ads().Show());
    EXPECT_TRUE(ads().IsPlaying());
    EXPECT_FALSE(ads().IsLoaded());  // the video left the cache
    EXPECT_FALSE(ads().Show());      // one plays already
    // Stops shortly before the end. With the next second the test puts the length of the video
    // between 4.5 and 5.5 seconds without depending on the exact frame.
    runner().StepSeconds(4.5);
    EXPECT_TRUE(ads().IsPlaying());
    EXPECT_EQ(log.seen, (std::vector<std::string>{"shown", "showFailed"}));
    runner().StepSeconds(1);
    EXPECT_FALSE(ads().IsPlaying());
    // The order matters to listeners: "finished" arrives before the close. No "loaded" is in the
    // list although a load takes 1 second, so the next load was not begun when the video was shown
    // but around its end.
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"shown", "showFailed", "finished", "closed finished"}));
    EXPECT_EQ(ads().finishedCount(), 1);
    // The reload starts near the 5-second mark and takes 1 second, so it is done by 7 seconds,
    // where this step ends.
    runner().StepSeconds(1.5);
    EXPECT_TRUE(ads().IsLoaded());  // automatic caching
    EXPECT_EQ(log.seen.back(), "loaded");
}

TEST_F(RewardedAdsTest, AVideoClosedEarlyClosesUnfinishedWithoutAFinish) {
    AdEventLog log(ads());
    SetUpService();
    // No fill is set here, so the test relies on the service's own setting to have a video ready
    // within 3 seconds.
    runner().StepSeconds(3);
    ASSERT_TRUE(ads().Show());
    runner().StepSeconds(2);
    // The click and the close happen in one frame. Both events come out in the next one, in the
    // order of the calls, while IsPlaying() changes at once.
    ads().ClickVideo();
    ads().CloseVideo();
    EXPECT_FALSE(ads().IsPlaying());
    ads().CloseVideo();  // nothing plays: nothing more
    Step();
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"initialized", "loaded", "shown", "clicked", "closed"}));
    EXPECT_EQ(ads().finishedCount(), 0);
    // An unfinished video also leaves the cache empty, and automatic caching fills it again just
    // as after a finished one.
    runner().StepSeconds(10);
    EXPECT_EQ(log.seen.back(), "loaded");
}

// The video's screen on the top canvas, with a collider in the world beneath it.
const char* kVideoScene = R"({"scene":"Video","objects":[
  {"name":"Camera","tag":"MainCamera","pos":[0,0,-10],"components":[{"type":"Camera","fields":{"orthographicSize":8}}]},
  {"name":"Floor","components":[{"type":"BoxCollider2D","fields":{"size":[20,20]}},{"type":"PressLog"}]},
  {"id":"top","name":"Top","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":100}},
     {"type":"RewardedVideoPanel","fields":{"panel":{"ref":"panel"},"countdownText":{"ref":"count"}}}],
   "children":[
    {"id":"panel","name":"Video","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
     "components":[{"type":"Image"},{"type":"InputBlocker"}],"children":[
      {"id":"count","name":"Countdown","rect":{"sizeDelta":[200,100]},"components":[{"type":"Text"}]},
      {"name":"Close","rect":{"anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"sizeDelta":[100,100]},
       "components":[{"type":"Image"},{"type":"Button","fields":{"onClick":[
         {"target":{"ref":"top"},"component":"RewardedVideoPanel","method":"Close"}]}}]}]}]}
]})";

// Shows the video through a RewardedVideoPanel in a real scene. SetUp() ends with a video loaded
// and an empty journal, so a test can call Show() straight away.
class VideoPanelTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(Load("Video", kVideoScene));
        // A load time of 0 lets the two frames below cover both the initialisation and the load.
        RewardedAds::SetFill(*AdFillSetting::Parse("loads:0"));
        ads().Initialize("");
        ads().Cache();
        Step(2);
        ASSERT_TRUE(ads().IsLoaded());
        Journal().clear();
    }
    RewardedAds& ads() { return *RewardedAds::Current(); }
    // The panel starts inactive and is looked up in that state too, so Find() has to reach
    // inactive objects.
    GameObject& panel() { return Find("Top/Video"); }
    std::string Countdown() { return Find("Top/Video/Countdown").GetComponent<Text>()->text; }
    static constexpr Vec2 kCentre{270, 480};
    // Lies near the top right corner, where the scene anchors the Close button; y grows upwards.
    // Moving or shrinking that button in kVideoScene means checking this point again.
    static constexpr Vec2 kClose{520, 940};
};

TEST_F(VideoPanelTest, TheVideoCoversTheScreenCountsDownAndHoldsTheWorldsInput) {
    // Shows first that the floor does hear a tap while the panel is hidden. Without this, the
    // empty journal during the video would prove nothing.
    Tap(kCentre);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Floor.MouseDown", "Floor.MouseUp"}));
    Journal().clear();

    ASSERT_TRUE(ads().Show());
    Step();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(Countdown(), "5");
    Tap(kCentre);
    EXPECT_TRUE(Journal().empty());  // the world beneath hears nothing
    // A frame and a tap came before these 2 seconds, so slightly more than 2 have passed, and the
    // countdown still reads 3 rather than 2.
    runner().StepSeconds(2);
    EXPECT_EQ(Countdown(), "3");
    runner().StepSeconds(3);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(ads().finishedCount(), 1);
    // The input blocker sits on the panel, so once the panel is inactive the floor must receive
    // the press and the release again.
    Tap(kCentre);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Floor.MouseDown", "Floor.MouseUp"}));
}

TEST_F(VideoPanelTest, TheCloseButtonEndsTheVideoUnfinished) {
    std::vector<bool> closes;
    ads().events.closed.Add([&](bool finished) { closes.push_back(finished); });
    ASSERT_TRUE(ads().Show());
    Step();
    // The panel hides and playing stops within the tap itself. The closed event is checked only
    // after the Step() further down, as it goes through the queue.
    Tap(kClose);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(ads().IsPlaying());
    Step();
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(Journal().empty());  // the release that closed it reached nothing beneath
    // Runs past the point where the video would have ended by itself. The closed video must not
    // report a second close or count as finished then.
    runner().StepSeconds(6);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(ads().finishedCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// The notification schedule.

class LocalNotificationsTest : public EngineFixture {
  protected:
    // Sets no importance, which lets the schedule test check the default value that is written to
    // the file.
    static NotificationChannel Channel(const std::string& id) {
        NotificationChannel c;
        c.id = id;
        c.name = id + " name";
        c.description = id + " description";
        return c;
    }
    static Notification Reminder(const std::string& title) {
        Notification n;
        n.title = title;
        n.text = "Come back";
        n.smallIcon = "icon_2";
        n.largeIcon = "icon_1";
        // This time has to lie ahead of the test clock. Once it has passed, the service moves the
        // notification from the scheduled list to the shown one.
        n.fireTime = DateTime::FromParts(2026, 5, 2, 9, 0, 0, DateTimeKind::Local);
        n.number = 1;
        n.shouldAutoCancel = true;
        return n;
    }
    // Reads the file itself rather than asking the service, so the tests see what was really
    // written. The parser throws on damaged JSON, which fails the test.
    static nlohmann::json File() {
        return nlohmann::json::parse(FileIO::ReadAllText(LocalNotifications::FilePath()));
    }
};

TEST_F(LocalNotificationsTest, TheScheduleFileHoldsChannelsAndEntriesAndCancelKeepsTheChannels) {
    ASSERT_TRUE(LocalNotifications::RegisterNotificationChannel(Channel("game_reminder")));
    ASSERT_TRUE(LocalNotifications::RegisterNotificationChannel(Channel("game_reminder")));
    const int a = LocalNotifications::SendNotification(Reminder("Guests wait"), "game_reminder");
    const int b = LocalNotifications::SendNotification(Reminder("Still waiting"), "game_reminder");
    // Valid identifiers are above zero and grow, which keeps them apart from the -1 that reports a
    // failure.
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);

    nlohmann::json file = File();
    ASSERT_EQ(file["channels"].size(), 1u);  // registering again replaces
    EXPECT_EQ(file["channels"][0]["importance"], 3);
    ASSERT_EQ(file["scheduled"].size(), 2u);
    EXPECT_EQ(file["scheduled"][0]["title"], "Guests wait");
    EXPECT_EQ(file["scheduled"][0]["channel"], "game_reminder");
    EXPECT_EQ(file["scheduled"][0]["largeIcon"], "icon_1");
    // Reads the entries back through the service to show that the fire time survives being written
    // as text and parsed again.
    const auto back = LocalNotifications::Scheduled();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].notification.fireTime,
              DateTime::FromParts(2026, 5, 2, 9, 0, 0, DateTimeKind::Local));

    ASSERT_TRUE(LocalNotifications::CancelAllScheduledNotifications());
    file = File();
    EXPECT_TRUE(file["scheduled"].empty());
    EXPECT_EQ(file["channels"].size(), 1u);
    // Identifiers are not handed out twice, also after a cancel.
    EXPECT_GT(LocalNotifications::SendNotification(Reminder("Again"), "game_reminder"), b);
}

TEST_F(LocalNotificationsTest, NothingIsScheduledOnAChannelThatDoesNotExistOrAFailedWrite) {
    // No channel is registered yet, so the call gives -1 and leaves no entry behind.
    EXPECT_EQ(LocalNotifications::SendNotification(Reminder("Lost"), "game_reminder"), -1);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());

    ASSERT_TRUE(LocalNotifications::RegisterNotificationChannel(Channel("game_reminder")));
    // Returning true makes that step fail. The new content never replaces the old file, so the
    // channel registered above stays and the entry is not added.
    AtomicFile::SetFailureHook([](AtomicFile::Step s) { return s == AtomicFile::Step::Rename; });
    EXPECT_EQ(LocalNotifications::SendNotification(Reminder("Lost"), "game_reminder"), -1);
    // The hook is shared by all atomic writes, so it is taken out as soon as the failing call is
    // done.
    AtomicFile::SetFailureHook(nullptr);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ANotificationWhoseTimeHasComeIsShownAndACancelLeavesIt) {
    ASSERT_TRUE(LocalNotifications::RegisterNotificationChannel(Channel("game_reminder")));
    Notification soon = Reminder("Soon");
    soon.fireTime = Clock::Now().AddHours(1);
    Notification later = Reminder("Later");
    later.fireTime = Clock::Now().AddDays(1);
    LocalNotifications::SendNotification(soon, "game_reminder");
    LocalNotifications::SendNotification(later, "game_reminder");
    EXPECT_TRUE(LocalNotifications::Shown().empty());

    // 7200 seconds is two hours: past "Soon", due after one hour, and well before "Later", due
    // after a day.
    runner().JumpClock(2 * 3600);
    // This is the first call after the jump, so cancelling has to move what is already due into
    // the shown list before it clears the schedule. Clearing first would lose "Soon".
    ASSERT_TRUE(LocalNotifications::CancelAllScheduledNotifications());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    const nlohmann::json file = File();
    ASSERT_EQ(file["shown"].size(), 1u);
    EXPECT_EQ(file["shown"][0]["title"], "Soon");
    EXPECT_TRUE(file["scheduled"].empty());
}

TEST_F(LocalNotificationsTest, ADamagedScheduleCountsAsEmpty) {
    // The text breaks off inside an array, like a file that was only partly written.
    FileIO::WriteAllText(LocalNotifications::FilePath(), "{\"channels\": [");
    EXPECT_TRUE(LocalNotifications::Channels().empty());
    ASSERT_TRUE(LocalNotifications::RegisterNotificationChannel(Channel("panel_offline")));
    // File() could not parse the broken text, so this also shows that registering replaced the
    // damaged file with a complete one.
    EXPECT_EQ(File()["channels"].size(), 1u);
}

TEST_F(LocalNotificationsTest, TheNotificationThatStartedTheRunIsDeliveredOnceToItsListener) {
    LocalNotifications::SetLaunchNotification("Guests wait");
    Step(3);  // nobody listens yet: it waits
    GameObject& go = GameObject::Create("Listener");
    std::vector<std::string> opened;
    // The listener is tied to an object and receives a pointer that may be null, hence the check
    // before the title is read.
    LocalNotifications::AddOpenedListener(
        [&](const OpenedNotification* n) { opened.push_back(n ? n->title : "<none>"); }, &go);
    EXPECT_TRUE(opened.empty());  // never inside the call
    Step();
    EXPECT_EQ(opened, std::vector<std::string>{"Guests wait"});
    GameObject& late = GameObject::Create("Late");
    int lateCalls = 0;
    // The notification was used up by the first listener, so one that joins later gets no call,
    // not even one with null.
    LocalNotifications::AddOpenedListener([&](const OpenedNotification*) { ++lateCalls; }, &late);
    Step(3);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(lateCalls, 0);
}

// ---------------------------------------------------------------------------------------------
// The notification permission.

class PermissionTest : public uitest::UiFixture {
  protected:
    // A dialog with Allow and Deny on the top canvas.
    void LoadDialog() {
        // The dialog component sits on "Top", which stays active, and not on the panel that it
        // shows and hides. The buttons name its methods as text, so renaming Allow or Deny there
        // means changing this scene too.
        ASSERT_TRUE(Load("Dialog", R"({"scene":"Dialog","objects":[
          {"id":"top","name":"Top","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":100}},
             {"type":"NotificationPermissionDialog","fields":{"panel":{"ref":"panel"}}}],"children":[
            {"id":"panel","name":"Question","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
             "components":[{"type":"Image"},{"type":"InputBlocker"}],"children":[
              {"name":"Allow","rect":{"anchoredPosition":[-200,0],"sizeDelta":[300,120]},"components":[{"type":"Image"},
                 {"type":"Button","fields":{"onClick":[{"target":{"ref":"top"},"component":"NotificationPermissionDialog","method":"Allow"}]}}]},
              {"name":"Deny","rect":{"anchoredPosition":[200,0],"sizeDelta":[300,120]},"components":[{"type":"Image"},
                 {"type":"Button","fields":{"onClick":[{"target":{"ref":"top"},"component":"NotificationPermissionDialog","method":"Deny"}]}}]}]}]}
        ]})"));
    }
    GameObject& question() { return Find("Top/Question"); }
    // Both points lie on the middle line, left and right of the centre at 270, and must stay
    // inside the rects of the two buttons above.
    static constexpr Vec2 kAllow{170, 480};
    static constexpr Vec2 kDeny{370, 480};
};

TEST_F(PermissionTest, ARunNobodyAnswersDeniesAndAGrantIsRemembered) {
    // No answer has been set, so this request takes the default, which is a refusal. It still
    // stays pending until the next frame.
    auto denied = NotificationPermission::Request();
    EXPECT_EQ(denied->Status(), PermissionStatus::RequestPending);
    Step();
    EXPECT_EQ(denied->Status(), PermissionStatus::Denied);

    // The refusal before does not settle the matter: the next request is decided by the new
    // answer.
    NotificationPermission::SetAnswer(PermissionAnswer::Allow);
    auto allowed = NotificationPermission::Request();
    EXPECT_EQ(allowed->Status(), PermissionStatus::RequestPending);
    Step();
    EXPECT_EQ(allowed->Status(), PermissionStatus::Allowed);
    EXPECT_EQ(NotificationPermission::Remembered(), PermissionStatus::Allowed);

    // The device remembers a grant, like a phone's settings: a later refusal setting is not asked.
    NotificationPermission::SetAnswer(PermissionAnswer::Deny);
    auto later = NotificationPermission::Request();
    Step();
    EXPECT_EQ(later->Status(), PermissionStatus::Allowed);
}

TEST_F(PermissionTest, TheDialogWaitsForThePlayerAndADenialIsAskedAgain) {
    NotificationPermission::SetAnswer(PermissionAnswer::AskPlayer);
    LoadDialog();
    Step();
    // Loading the dialog asks nothing by itself; the question appears only after a request.
    EXPECT_FALSE(question().activeSelf());

    auto first = NotificationPermission::Request();
    // The request has no time limit that ends within these 3 seconds: the question stays up and
    // the status stays pending.
    runner().StepSeconds(3);
    EXPECT_TRUE(question().activeSelf());
    EXPECT_EQ(first->Status(), PermissionStatus::RequestPending);
    Tap(kDeny);
    EXPECT_FALSE(question().activeSelf());
    EXPECT_EQ(first->Status(), PermissionStatus::RequestPending);  // the answer comes next frame
    Step();
    EXPECT_EQ(first->Status(), PermissionStatus::Denied);
    // A refusal is stored too, but unlike a grant it does not answer the next request, which
    // brings the question up again.
    EXPECT_EQ(NotificationPermission::Remembered(), PermissionStatus::Denied);

    auto second = NotificationPermission::Request();
    Step();
    EXPECT_TRUE(question().activeSelf());
    Tap(kAllow);
    Step();
    EXPECT_EQ(second->Status(), PermissionStatus::Allowed);
    EXPECT_FALSE(question().activeSelf());
    EXPECT_EQ(NotificationPermission::Remembered(), PermissionStatus::Allowed);
}

}  // namespace
