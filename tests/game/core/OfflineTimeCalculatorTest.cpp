/*
 * Checks how the time a player was away is worked out: the stored exit and the clock are compared
 * as local times, capped and rounded, while a request to a time service runs beside this without
 * touching the result. The fixture loads a scene with one calculator, and its tests set the stored
 * exit and the manual clock, then ask through Away(). A reply gets through only after a test runs
 * the pending workers and steps the engine, so the state can be checked before and after. The
 * reply parser is tested alone, without a scene.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <thread>

#include "EngineFixture.h"
#include "LoopbackHttpServer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/EuropeanSummerTimeZone.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "game/core/CoreRegistration.h"
#include "game/core/OfflineTimeCalculator.h"

namespace coretest {
namespace {

using eng::DateTime;
using eng::DateTimeKind;
using game::OfflineTimeCalculator;

// A time service on this machine's loopback address that counts what it is asked.
class LocalTimeService {
  public:
    LocalTimeService()
        : server_([this](const std::string& path) {
              // Matched on the whole path and query, so utcRequests() also proves what was asked,
              // while requests() counts whatever reached the server.
              if (path == "/api/Time/current/zone?timeZone=UTC") ++utcRequests_;
              return testsupport::LoopbackHttpServer::Reply{
                  200, R"({"dateTime":"2030-01-01T00:00:00.0000000","timeZone":"UTC"})"};
          }) {}
    std::string Host() const {
        std::string url = server_.Url("");
        return url;
    }
    int requests() const { return server_.requestCount(); }
    int utcRequests() const { return utcRequests_; }

  private:
    // Declared before server_ because members are built in this order and destroyed in reverse:
    // the handler that writes this counter can then never outlive it. Atomic, so that the handler
    // may run on another thread than the reads.
    std::atomic<int> utcRequests_{0};
    testsupport::LoopbackHttpServer server_;
};

class OfflineTime : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::ResetCoreStatics();
        game::RegisterCoreComponents();
        // 180 minutes puts local time at UTC+3 on every date. Exit and now carry the same offset,
        // so it cancels out in the difference.
        eng::TimeZone::SetLocal(std::make_unique<eng::FixedOffsetTimeZone>(180));
        eng::SceneManager::RegisterSceneJson(
            "Calc",
            R"({"scene":"Calc","objects":[{"name":"Systems","components":[{"type":"OfflineTimeCalculator"}]}]})");
        ASSERT_TRUE(runner().LoadScene("Calc"));
        calc_ = OfflineTimeCalculator::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use calc_
        // without a null check.
        ASSERT_NE(calc_, nullptr);
    }
    void TearDown() override {
        game::ResetCoreStatics();
        EngineFixture::TearDown();
    }
    static void SetNow(DateTime utc) { eng::Clock::Manual()->Set(utc); }
    static void StoreExit(DateTime utc) {
        eng::PlayerPrefs::SetString("LastExitTime", utc.ToString());
        eng::PlayerPrefs::Save();
    }
    // Loads the stored exit and measures from it to the manual clock, in seconds. The call also
    // starts a request to the time service when one is set and the network is reachable, which the
    // request tests rely on.
    double Away() {
        return calc_->CalculateTimeSpentOffline(calc_->LoadLastExitTime()).TotalSeconds();
    }

    // Points into the loaded scene without owning anything, so it must not be used once the
    // calculator's object is destroyed.
    OfflineTimeCalculator* calc_ = nullptr;
};

const DateTime kNow = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);

TEST_F(OfflineTime, TimeAwayIsTheCappedRoundedDifferenceOfLocalTimes) {
    struct Case {
        const char* what;
        double exitSecondsAgo;  // NAN: no exit stored
        double nowFraction;     // seconds past the whole second now
        double expected;
    };
    const Case cases[] = {
        {"no exit stored", NAN, 0, 0},
        {"ten minutes", 600, 0, 600},
        {"five hours is capped", 5 * 3600, 0, 10800},
        {"the clock set back an hour", -3600, 0, -3600},
        {"a fraction rounds to the millisecond", 61, 0.0004, 61.000},
        {"half a millisecond rounds away from zero", 61, 0.0005, 61.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a row that stores no exit would read the one left by the row before it.
        eng::PlayerPrefs::DeleteAll();
        // Only now gets the fraction, so the difference keeps it: an exit 61 seconds ago and
        // 0.0005 give 61.0005, which rounds to 61.001.
        const DateTime now = kNow.AddSeconds(c.nowFraction);
        // NAN compares unequal even to itself, so the marker has to be found with isnan.
        if (!std::isnan(c.exitSecondsAgo)) StoreExit(kNow.AddSeconds(-c.exitSecondsAgo));
        SetNow(now);
        EXPECT_DOUBLE_EQ(Away(), c.expected);
        // The getter must repeat the value just returned, including the cap and the negative
        // result of a clock set back.
        EXPECT_DOUBLE_EQ(calc_->GetLastCalculatedOfflineTime().TotalSeconds(), c.expected);
    }
    // A text the culture cannot read counts as no exit.
    eng::PlayerPrefs::SetString("LastExitTime", "yesterday evening");
    EXPECT_DOUBLE_EQ(Away(), 0);
}

TEST_F(OfflineTime, ASummerTimeChangeBetweenExitAndReturnChangesTheTimeAwayByTheHour) {
    eng::TimeZone::SetLocal(std::make_unique<eng::EuropeanSummerTimeZone>(60));
    // Two real hours across each change: local times move an hour more in spring, one less in
    // autumn.
    const DateTime springExit = DateTime::FromParts(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc);
    StoreExit(springExit);
    SetNow(springExit.AddHours(2));
    // Local time goes from 01:30 at UTC+1 to 04:30 at UTC+2, three hours, which is exactly the cap
    // of 10800 seconds.
    EXPECT_DOUBLE_EQ(Away(), 3 * 3600);
    const DateTime autumnExit = DateTime::FromParts(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc);
    StoreExit(autumnExit);
    SetNow(autumnExit.AddHours(2));
    // Local time goes from 02:30 at UTC+2 to 03:30 at UTC+1, so one hour is counted.
    EXPECT_DOUBLE_EQ(Away(), 3600);
}

TEST_F(OfflineTime, TheTimeServiceIsAskedOnceButNeverWaitedFor) {
    LocalTimeService service;
    OfflineTimeCalculator::SetTimeServiceHost(service.Host());
    StoreExit(kNow.AddSeconds(-600));
    SetNow(kNow);
    EXPECT_DOUBLE_EQ(Away(), 600);  // the device clock, though the service says 2030
    ASSERT_NE(calc_->lastRequest(), nullptr);
    // Nothing has run the workers yet, so the answer above cannot have come from the reply.
    EXPECT_FALSE(calc_->lastRequest()->isDone());
    EXPECT_EQ(calc_->lastRequest()->url, service.Host() + "/api/Time/current/zone?timeZone=UTC");

    // The reply arrives later and changes nothing.
    engine().workers().RunPending();
    runner().Step();
    EXPECT_EQ(service.utcRequests(), 1);
    EXPECT_TRUE(calc_->lastRequest()->isDone());
    EXPECT_TRUE(calc_->lastRequest()->response.ok);
    EXPECT_DOUBLE_EQ(calc_->GetLastCalculatedOfflineTime().TotalSeconds(), 600);

    // No network: nothing is sent.
    eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
    // Kept for the comparison at the end: the same request object there shows that the offline
    // call did not start a new one.
    auto before = calc_->lastRequest();
    SetNow(kNow);
    EXPECT_DOUBLE_EQ(Away(), 600);
    engine().workers().RunPending();
    runner().Step();
    EXPECT_EQ(service.requests(), 1);
    EXPECT_EQ(calc_->lastRequest(), before);
}

TEST_F(OfflineTime, AReplyForADestroyedCalculatorGoesNowhere) {
    LocalTimeService service;
    OfflineTimeCalculator::SetTimeServiceHost(service.Host());
    Away();
    // Fetched before the destruction, since calc_ cannot be asked afterwards.
    auto request = calc_->lastRequest();
    eng::Destroy(&calc_->gameObject());
    runner().Step();
    EXPECT_EQ(OfflineTimeCalculator::Instance.get(), nullptr);
    engine().workers().RunPending();
    runner().Step(2);
    // The request still goes out after its calculator is gone, but its completion is dropped, so
    // it stays not done.
    EXPECT_EQ(service.requests(), 1);
    EXPECT_FALSE(request->isDone());
}

TEST_F(OfflineTime, HeadlessRunsAskNoServiceUnlessTold) {
    ::unsetenv(OfflineTimeCalculator::kTimeServiceVariable);
    EXPECT_EQ(OfflineTimeCalculator::TimeServiceHost(), "");
    Away();
    EXPECT_EQ(calc_->lastRequest(), nullptr);
    // The platform decides the default: the same unset variable gives the public service here, and
    // the value "off" then overrides it.
    eng::Application::SetPlatform(eng::RuntimePlatform::Desktop);
    EXPECT_EQ(OfflineTimeCalculator::TimeServiceHost(), "https://timeapi.io");
    ::setenv(OfflineTimeCalculator::kTimeServiceVariable, "off", 1);
    EXPECT_EQ(OfflineTimeCalculator::TimeServiceHost(), "");
    ::unsetenv(OfflineTimeCalculator::kTimeServiceVariable);
}

// A reply counts only when it is done, has status 200 and is one whole JSON object whose dateTime
// is a valid time text. A time without an offset is read as UTC; one with an offset is converted,
// so 13:20:30+03:00 becomes 10:20:30.
TEST(TimeServiceReply, OnlyAWholeValidReplyGivesATime) {
    auto reply = [](long status, std::string body, bool done = true) {
        eng::HttpResponse r;
        r.done = done;
        // Follows the usual 2xx rule, so the 204 row arrives with ok set and must be refused by
        // its exact status.
        r.ok = status >= 200 && status < 300;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    // A tick is 100 nanoseconds, so 1234567 ticks are the .1234567 seconds of the reply texts.
    const DateTime expected =
        DateTime::FromParts(2026, 5, 1, 10, 20, 30, DateTimeKind::Utc).AddTicks(1234567);
    struct Case {
        eng::HttpResponse response;
        bool gives;
    };
    const Case cases[] = {
        {reply(200, R"({"dateTime":"2026-05-01T10:20:30.1234567"})"), true},
        {reply(200, R"({"dateTime":"2026-05-01T13:20:30.1234567+03:00","x":1})"), true},
        {reply(200, R"({"dateTime":"2026-05-01T10:20:30.1234567"})", false), false},
        {reply(500, R"({"dateTime":"2026-05-01T10:20:30.1234567"})"), false},
        {reply(204, R"({"dateTime":"2026-05-01T10:20:30.1234567"})"), false},
        {reply(200, ""), false},
        {reply(200, "<html>busy</html>"), false},
        {reply(200, R"(["2026-05-01T10:20:30"])"), false},
        {reply(200, R"({"dateTime":""})"), false},
        {reply(200, R"({"dateTime":20260501})"), false},
        {reply(200, R"({"dateTime":"2026-05-01T10:20:30Z trailing"})"), false},
        {reply(200, R"({"dateTime":"2026-05-01T10:20:30.1234567"})" + std::string("\0<html>", 7)),
         false},
        {reply(200, R"({"dateTime":"2026-02-30T10:20:30"})"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.response.body);
        auto t = OfflineTimeCalculator::ParseTimeReply(c.response);
        EXPECT_EQ(t.has_value(), c.gives);
        // The second check keeps a wrongly accepted row from also failing on its ticks.
        if (t && c.gives) {
            EXPECT_EQ(t->Ticks(), expected.Ticks());
        }
    }
}

}  // namespace
}  // namespace coretest
