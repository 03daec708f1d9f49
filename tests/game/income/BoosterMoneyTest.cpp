/*
 * Checks a timed booster that doubles payments, by moving scene time forward and comparing its
 * flag, label, look and stored end. An activation counts down in scene time and also writes its
 * wall-clock end to the preferences. That text is the link between runs: a scene start reads it
 * and resumes the rest if the end is still ahead. Tests of a resume therefore set the clock and
 * the stored text before they open the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IncomeScene.h"
#include "engine/text/Culture.h"

namespace incometest {
namespace {

using eng::DateTime;
using eng::DateTimeKind;

class BoosterMoneyTest : public IncomeScene {};

TEST_F(BoosterMoneyTest, AnActivationRunsOneDurationOfSceneTimeAndStoresItsWallClockEnd) {
    Open();
    EXPECT_TRUE(ShowsIdleLook());
    EXPECT_EQ(Countdown(), "00m:00s");

    eng::Debug::ClearRecords();
    booster().ActivateBooster();
    EXPECT_TRUE(booster().IsBoosterMoneyActive);
    EXPECT_TRUE(ShowsRunningLook());
    EXPECT_EQ(Countdown(), "05m:00s");  // the level's booster lasts 300 s
    EXPECT_EQ(StoredEnd(), TextOf(eng::Clock::UtcNow().AddSeconds(300)));
    std::vector<std::string> lines;
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix; the lines keep their logging order.
    for (const auto& r : eng::Debug::Records())
        if (r.text.rfind(">>>", 0) == 0) lines.push_back(r.text);
    EXPECT_EQ(lines, (std::vector<std::string>{">>>timerText", ">>>imageAds", ">>>textDailySpin",
                                               ">>>boosterActiveObject"}));

    runner().StepSeconds(1.0);
    EXPECT_EQ(Countdown(), "04m:59s");
    // The countdown drops in whole seconds. After 299.5 s it has taken 299 steps, so a full second
    // is left and the booster still runs; the step at 300 s ends it.
    runner().StepSeconds(298.5);
    EXPECT_EQ(Countdown(), "00m:01s");
    EXPECT_TRUE(booster().IsBoosterMoneyActive);
    runner().StepSeconds(1.0);
    EXPECT_FALSE(booster().IsBoosterMoneyActive);
    EXPECT_TRUE(ShowsIdleLook());
    EXPECT_EQ(Countdown(), "00m:00s");
}

TEST_F(BoosterMoneyTest, ASecondActivationAddsOneDurationAndMovesTheStoredEnd) {
    Open();
    booster().ActivateBooster();
    // Ten whole seconds are counted in 10.2 s, which leaves 290, and the second activation adds
    // 300 to make 590.
    runner().StepSeconds(10.2);
    booster().ActivateBooster();
    EXPECT_FLOAT_EQ(booster().remainingBoosterTime, 590.0f);
    EXPECT_EQ(StoredEnd(), TextOf(eng::Clock::UtcNow().AddSeconds(590)));
    runner().StepSeconds(1.0);
    EXPECT_EQ(Countdown(), "09m:49s");
}

TEST_F(BoosterMoneyTest, PortionsArePaidDoubleOnlyWhileTheBoosterRuns) {
    Open();
    const eng::Vec3 chef{1.5f, 3, 0};
    const std::string before = Balance();
    booster().AddCoinsWithBooster(150, chef);
    EXPECT_EQ(wallet().GetCurrentCoins(), game::Money(before) + 150);
    booster().ActivateBooster();
    booster().AddCoinsWithBooster(150, chef);
    EXPECT_EQ(wallet().GetCurrentCoins(), game::Money(before) + 450);

    // Each payment shows its own amount at the chef, with a coin burst two units above it.
    std::vector<std::string> labels = Splashes();
    // Sorted because the payments, not the order in which the splashes are found, are under test.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"150", "300"}));
    for (auto* splash : engine().FindObjectsOfType<game::ActivateSplashCoin>())
        EXPECT_EQ(splash->transform().position(), chef);
}

TEST_F(BoosterMoneyTest, TheCountdownLabel) {
    struct Case {
        float seconds;
        const char* label;
    };
    // Below an hour the label shows minutes and seconds, from an hour on hours and minutes.
    // Fractions are dropped, whole days are left out (86465 s is a day and 65 s, so 01m:05s), and
    // a negative time counts as zero.
    const Case cases[] = {{600, "10m:00s"},        {599, "09m:59s"},  {125.4f, "02m:05s"},
                          {0, "00m:00s"},          {3600, "1h:00m"},  {3900, "1h:05m"},
                          {86400 + 65, "01m:05s"}, {90000, "1h:00m"}, {-5, "00m:00s"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::BoosterMoney::FormatTime(c.seconds), c.label) << c.seconds;
}

TEST_F(BoosterMoneyTest, SceneStartResumesFromAnyStoredEndAheadAndFromNothingElse) {
    // The wall clock reads 12:00:00.6 when the scene opens.
    const DateTime opened =
        DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc).AddMilliseconds(600);
    struct Case {
        const char* what;
        std::string stored;  // empty: no stored end
        bool runs;
        const char* label;
        const char* aSecondLater;
        bool warns;
    };
    // The .4 fractions put the ends on whole seconds: 12:00:00.6 plus 125.4 s is 12:02:06. An end
    // in the past is an ordinary outcome and logs nothing; text that cannot be read as a time,
    // including a Russian date, logs a warning.
    const Case cases[] = {
        {"125.4 s ahead", TextOf(opened.AddSeconds(125.4)), true, "02m:05s", "02m:04s", false},
        // 300 activations of 300 s stack up to 25 h; the label shows the hours within the day.
        {"25 h ahead", TextOf(opened.AddSeconds(25 * 3600.0 + 125.4)), true, "1h:02m", "1h:02m",
         false},
        {"two days ahead", TextOf(opened.AddSeconds(2 * 86400.0 + 60.4)), true, "01m:00s",
         "00m:59s", false},
        {"in the past", TextOf(opened.AddSeconds(-30)), false, "00m:00s", "00m:00s", false},
        {"none", "", false, "00m:00s", "00m:00s", false},
        {"unreadable", "soon", false, "00m:00s", "00m:00s", true},
        {"another culture's text",
         DateTime::FromParts(2026, 5, 1, 12, 5, 0).ToString(eng::Culture::RuRU()), false, "00m:00s",
         "00m:00s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartAt(opened);
        eng::Debug::ClearRecords();
        if (!c.stored.empty())
            eng::PlayerPrefs::SetString(game::BoosterMoney::kActivationTimeKey, c.stored);
        Open();
        EXPECT_EQ(booster().IsBoosterMoneyActive, c.runs);
        EXPECT_EQ(c.runs ? ShowsRunningLook() : ShowsIdleLook(), true);
        EXPECT_EQ(Countdown(), c.label);
        EXPECT_EQ(eng::Debug::Contains(eng::LogLevel::Warning, "booster end time"), c.warns);
        // The stored end is never rewritten by a scene start.
        EXPECT_EQ(StoredEnd(), c.stored);
        runner().StepSeconds(1.0);
        EXPECT_EQ(Countdown(), c.aSecondLater);
        EXPECT_EQ(booster().IsBoosterMoneyActive, c.runs);
        // The preferences outlast a restart, so without this the "none" case would find the text
        // of the case before it.
        eng::PlayerPrefs::DeleteAll();
    }
}

TEST_F(BoosterMoneyTest, ARestartInTheMiddleOfABoosterResumesItsRest) {
    Open();
    booster().ActivateBooster();
    runner().StepSeconds(100.0);
    const DateTime later = eng::Clock::UtcNow();

    RestartAt(later);
    Open();
    EXPECT_TRUE(booster().IsBoosterMoneyActive);
    EXPECT_TRUE(ShowsRunningLook());
    EXPECT_NEAR(booster().remainingBoosterTime, 200.0f, 1.0f);
    const game::Money before = wallet().GetCurrentCoins();
    // An odd amount paid as 26 shows that the resumed booster doubles payments too, not just that
    // its flag is set.
    booster().AddCoinsWithBooster(13, {0, 0, 0});
    EXPECT_EQ(wallet().GetCurrentCoins(), before + 26);

    runner().StepSeconds(201.0);
    EXPECT_FALSE(booster().IsBoosterMoneyActive);
    EXPECT_TRUE(ShowsIdleLook());
}

TEST_F(BoosterMoneyTest, WithoutACountdownLabelTheBoosterNeverResumes) {
    // The scene gives the booster no timer label. The stored end is 120 s ahead, which would
    // otherwise resume, and the ad object begins inactive, so it must still be inactive after the
    // start.
    eng::SceneManager::RegisterSceneJson("NoLabel", R"({"scene":"NoLabel","objects":[
          {"id":"booster","components":[{"type":"BoosterMoney","fields":{"imageAds":{"ref":"ad"}}}]},
          {"id":"ad","name":"Ad","active":false}]})");
    eng::PlayerPrefs::SetString(game::BoosterMoney::kActivationTimeKey,
                                TextOf(eng::Clock::UtcNow().AddSeconds(120)));
    ASSERT_TRUE(runner().LoadScene("NoLabel"));
    Step();
    auto* b = engine().FindObjectOfType<game::BoosterMoney>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsBoosterMoneyActive);
    EXPECT_FALSE(b->imageAds->activeSelf());
}

}  // namespace
}  // namespace incometest
