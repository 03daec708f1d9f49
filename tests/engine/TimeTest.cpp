// Durations, calendar dates, zones and the injectable wall clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ManualClock.h"
#include "engine/text/DateTime.h"
#include "engine/text/EuropeanSummerTimeZone.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/SystemTimeZone.h"
#include "engine/text/TimeSpan.h"

namespace eng {
namespace {

// One millisecond is 10,000 ticks; multiplying by this turns expected milliseconds into ticks.
constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;
constexpr DateTimeKind kUtc = DateTimeKind::Utc;
constexpr DateTimeKind kLocal = DateTimeKind::Local;

// An impossible date does not stop a test here: FromParts logs an error and returns the minimum
// value, so a mistyped expectation shows up as year 1.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s, kUtc);
}

TEST(TimeSpanTest, TimeAwayIsRoundedToTheMillisecondHalvesAwayFromZero) {
    // The halves are sixteenths of a second, which a double holds exactly, so they are true ties.
    // 0.0625 s is 62.5 ms, where rounding to even would give 62; 0.1875 s is 187.5 ms, where
    // truncation would give 187.
    const struct {
        double seconds;
        int64_t expectedMs;
    } cases[] = {
        {61.0004, 61'000}, {61.0006, 61'001}, {0.0625, 63},  // 62.5 ms: away from zero, not even
        {-0.0625, -63},    {0.1875, 188},     {-61.0004, -61'000}, {10800.0, 10'800'000}, {0.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::FromSecondsRoundedToMs(c.seconds).Ticks(), c.expectedMs * kMs)
            << c.seconds;
    }
    EXPECT_EQ(TimeSpan::FromSecondsRoundedToMs(std::nan("")).Ticks(), 0);
    const TimeSpan huge = TimeSpan::FromSecondsRoundedToMs(1e300);
    EXPECT_GT(huge.TotalDays(), 1e7);
    // The largest tick count ends in 5807 and is no whole millisecond, so the clamped result has
    // to lie slightly below TimeSpan::MaxValue().
    EXPECT_EQ(huge.Ticks() % kMs, 0);
    EXPECT_LT(TimeSpan::FromSecondsRoundedToMs(-1e300).TotalDays(), -1e7);
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    // 1 day, 1 h 2 min 5.5 s: the booster label reads the hours of the day, 0-23.
    const TimeSpan t = TimeSpan::FromSeconds(86400 + 3725.5);
    // Components split the span, 86400 + 3600 + 120 + 5.5 seconds, while the totals further down
    // express all of it in one unit.
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 2);
    EXPECT_EQ(t.Seconds(), 5);
    EXPECT_EQ(t.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 90125.5);
    EXPECT_DOUBLE_EQ(t.TotalMinutes(), 90125.5 / 60);
    EXPECT_DOUBLE_EQ(t.TotalMilliseconds(), 90125500.0);

    // -3725 s is -(1 h 2 min 5 s). Each component truncates toward zero and carries the sign;
    // flooring would give -2 hours.
    const TimeSpan neg = TimeSpan::FromSeconds(-3725);
    EXPECT_EQ(neg.Hours(), -1);
    EXPECT_EQ(neg.Minutes(), -2);
    EXPECT_EQ(neg.Seconds(), -5);
    EXPECT_EQ(neg.Duration(), TimeSpan::FromSeconds(3725));

    // The notification delays are the whole minutes of 1, 2, 7 and 14 days.
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(14).TotalMinutes(), 20160);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan::FromSeconds(90));
    // The half millisecond survives: 2.5 × 10,000 ticks. Only FromSecondsRoundedToMs rounds to
    // whole milliseconds.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 25'000);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

TEST(TimeSpanTest, ArithmeticSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The minimum has no positive counterpart in 64 bits, its magnitude being one tick above the
    // maximum, so negation and Duration() settle for the maximum.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
    TimeSpan t = TimeSpan::FromSeconds(10);
    t -= TimeSpan::FromSeconds(15);
    EXPECT_LT(t, TimeSpan::Zero());
    EXPECT_EQ(t + TimeSpan::FromSeconds(5), TimeSpan::Zero());
}

TEST(TimeSpanTest, ConstantString) {
    // Days appear only when they are not zero, and the fraction, always seven digits, only when
    // there is one. 93784 s is 86400 + 7200 + 180 + 4, hence 1.02:03:04. The last row ends in 8
    // where the maximum ends in 7, so formatting cannot go through the saturating negation.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(61.5), "00:01:01.5000000"},
        {TimeSpan::FromSeconds(93784), "1.02:03:04"},
        {TimeSpan::FromSeconds(-90), "-00:01:30"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::FromHours(3), "03:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToConstantString(), c.text);
}

TEST(DateTimeTest, CalendarFieldsReadBack) {
    // Days of the week count from Sunday as 0: 1 January 1970, a Thursday, is 4. The first and
    // last rows are the ends of the calendar.
    const struct {
        int y, mo, d, h, mi, s, dayOfWeek;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 1},         {1970, 1, 1, 0, 0, 0, 4},  {2000, 2, 29, 12, 0, 0, 2},
        {2024, 12, 31, 23, 59, 59, 2}, {2026, 5, 1, 15, 4, 5, 5}, {9999, 12, 31, 23, 59, 59, 5},
    };
    for (const auto& c : cases) {
        const DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, kUtc);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.Kind(), kUtc);
    }
    EXPECT_EQ(Utc(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // One second is 10,000,000 ticks, so adding 9,999,999 to the last second reaches the very last
    // tick without being clamped.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999),
              DateTime::MaxValue());
}

TEST(DateTimeTest, ConsecutiveDaysOverAWholeLeapCycleAreConsecutiveDates) {
    // 400 years hold every kind of leap-year rule (4, 100, 400).
    DateTime t = Utc(1600, 1, 1);
    // This date is counted by hand next to t, so the tick-to-calendar conversion is compared with
    // plain month and year carrying. Month lengths still come from DateTime itself.
    int y = 1600, m = 1, d = 1;
    // 400 × 365 days plus 97 leap days: 100 multiples of 4, less 4 centuries, plus 1 for the
    // multiple of 400.
    for (int i = 0; i < 146'097; ++i) {
        // ASSERT stops at the first wrong date; otherwise one slip could report a failure for each
        // remaining day.
        ASSERT_EQ(t.Year(), y);
        ASSERT_EQ(t.Month(), m);
        ASSERT_EQ(t.Day(), d);
        t = t.AddDays(1);
        if (++d > DateTime::DaysInMonth(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
    EXPECT_EQ(t, Utc(2000, 1, 1));
}

TEST(DateTimeTest, ImpossibleDatesAreRefused) {
    // Each row breaks a single field, so no other check can hide a missing one. 1900 is divisible
    // by 100 but not by 400 and has no 29 February; hour 24 and second 60 are refused too.
    const int cases[][6] = {
        {2025, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
        {2026, 0, 1, 0, 0, 0},  {2026, 4, 31, 0, 0, 0}, {0, 1, 1, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0},
        {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DateTime::TryFromParts(c[0], c[1], c[2], c[3], c[4], c[5], 0, kUtc));

    // Emptied first, so the record found below must come from the FromParts call. The refused date
    // is logged without zero padding.
    Debug::ClearRecords();
    EXPECT_EQ(DateTime::FromParts(2025, 2, 29), DateTime::MinValue());
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "2025-2-29"));
}

TEST(DateTimeTest, DateArithmetic) {
    const DateTime t = Utc(2026, 3, 31, 23, 30);
    EXPECT_EQ(t.AddHours(1), Utc(2026, 4, 1, 0, 30));
    EXPECT_EQ(t.AddMinutes(-30).AddDays(-30), Utc(2026, 3, 1, 23, 0));
    EXPECT_EQ(t.AddSeconds(600), Utc(2026, 3, 31, 23, 40));
    EXPECT_EQ(t + TimeSpan::FromDays(1), Utc(2026, 4, 1, 23, 30));
    EXPECT_EQ(t.Date(), Utc(2026, 3, 31));
    EXPECT_EQ(t.Date().Kind(), kUtc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromMinutes(23 * 60 + 30));
    // The fraction is kept in the ticks and Millisecond() cuts it off, giving 1 where rounding
    // would give 2.
    EXPECT_EQ(t.AddMilliseconds(1.5).Millisecond(), 1);

    // The difference ignores the kinds: it is the plain difference of the two readings.
    const DateTime local = DateTime::FromParts(2026, 3, 31, 20, 0, 0, kLocal);
    EXPECT_EQ(t - local, TimeSpan::FromMinutes(210));
    EXPECT_EQ(local - t, TimeSpan::FromMinutes(-210));
    EXPECT_TRUE(local < t);
    // Equality ignores the kind as well. Checks that care about it must therefore compare Kind()
    // separately.
    EXPECT_EQ(t.WithKind(kLocal), t);

    // The calendar has ends; stepping past them stops there instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
    // An amount that is not a number leaves the date unchanged, unlike huge amounts, which go to
    // the end of the calendar.
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);
    EXPECT_EQ(DateTime(-5, kUtc), DateTime::MinValue());
    // Play time counted from the minimum date-time is a span of two thousand years, not garbage.
    EXPECT_NEAR((t - DateTime::MinValue()).TotalDays() / 365.2425, 2025.25, 0.01);
}

TEST(TimeZoneTest, EuropeanSummerTimeAcrossBothChanges) {
    const EuropeanSummerTimeZone zone;  // +1 h, +2 h in summer
    // Both changes fall at 01:00 UTC on the last Sunday of the month, in March and in October.
    EXPECT_EQ(EuropeanSummerTimeZone::SummerStartUtc(2026), Utc(2026, 3, 29, 1).Ticks());
    EXPECT_EQ(EuropeanSummerTimeZone::SummerEndUtc(2026), Utc(2026, 10, 25, 1).Ticks());
    EXPECT_EQ(EuropeanSummerTimeZone::SummerStartUtc(2024), Utc(2024, 3, 31, 1).Ticks());

    // The local column is built with Utc() merely to hold the reading, so the loop compares ticks
    // and checks the kind on its own. In spring, one second takes the reading from 01:59:59 to
    // 03:00; in autumn, from 02:59:59 back to 02:00.
    const struct {
        DateTime utc;
        DateTime local;
    } toLocal[] = {
        {Utc(2026, 1, 15, 12), Utc(2026, 1, 15, 13)},
        {Utc(2026, 3, 29, 0, 59, 59), Utc(2026, 3, 29, 1, 59, 59)},
        {Utc(2026, 3, 29, 1), Utc(2026, 3, 29, 3)},
        {Utc(2026, 7, 1, 12), Utc(2026, 7, 1, 14)},
        {Utc(2026, 10, 25, 0, 59, 59), Utc(2026, 10, 25, 2, 59, 59)},
        {Utc(2026, 10, 25, 1), Utc(2026, 10, 25, 2)},
    };
    for (const auto& c : toLocal) {
        const DateTime local = c.utc.ToLocalTime(zone);
        EXPECT_EQ(local.Ticks(), c.local.Ticks()) << c.utc.ToIsoString(zone);
        EXPECT_EQ(local.Kind(), kLocal);
    }

    const struct {
        DateTime local;
        DateTime utc;
    } toUtc[] = {
        {Utc(2026, 1, 15, 13), Utc(2026, 1, 15, 12)},
        {Utc(2026, 7, 1, 14), Utc(2026, 7, 1, 12)},
        // 02:30 does not exist on the spring morning: it is read as 03:30 summer time.
        {Utc(2026, 3, 29, 2, 30), Utc(2026, 3, 29, 1, 30)},
        // 02:30 happens twice on the autumn morning: the second, standard-time one is taken.
        {Utc(2026, 10, 25, 2, 30), Utc(2026, 10, 25, 1, 30)},
    };
    for (const auto& c : toUtc) {
        // The table's readings are stamped as UTC by the helper, so they are marked local before
        // being converted. Both 02:30 cases come out with the one-hour winter offset: 02:30 - 1 h
        // = 01:30 UTC.
        const DateTime utc = c.local.WithKind(kLocal).ToUniversalTime(zone);
        EXPECT_EQ(utc.Ticks(), c.utc.Ticks()) << c.local.ToIsoString(zone);
        EXPECT_EQ(utc.Kind(), kUtc);
    }
}

TEST(TimeZoneTest, TimeAwayAcrossTheSpringChangeIsTheDifferenceOfLocalReadings) {
    const EuropeanSummerTimeZone zone;
    const DateTime exit = Utc(2026, 3, 29, 0, 30).ToLocalTime(zone);  // 01:30 local
    const DateTime now = Utc(2026, 3, 29, 1, 30).ToLocalTime(zone);   // 03:30 local
    // Subtraction sees two readings and no zone, so the skipped hour counts as time away.
    // Converting both to UTC first gives the hour that really passed.
    EXPECT_EQ(now - exit, TimeSpan::FromHours(2));
    EXPECT_EQ(now.ToUniversalTime(zone) - exit.ToUniversalTime(zone), TimeSpan::FromHours(1));
}

TEST(TimeZoneTest, ConversionsStayInsideTheCalendar) {
    // Offsets are in minutes. Each zone is paired with the end of the calendar that its shift
    // would cross; the fourth check shifts inward and must move by the full 14 hours.
    const FixedOffsetTimeZone east(14 * 60), west(-12 * 60);
    EXPECT_EQ(DateTime::MaxValue(kUtc).ToLocalTime(east), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue(kUtc).ToLocalTime(west), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue(kLocal).ToUniversalTime(east), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue(kUtc).ToLocalTime(east), DateTime::MinValue().AddHours(14));
    EXPECT_EQ(FixedOffsetTimeZone(-330).Name(), "UTC-05:30");
    EXPECT_EQ(FixedOffsetTimeZone(0).Name(), "UTC");
}

TEST(TimeZoneTest, SystemZoneRoundTripsNoonInstants) {
    const SystemTimeZone zone;
    for (const DateTime utc : {Utc(2026, 1, 15, 12), Utc(2026, 7, 15, 12), Utc(1999, 12, 31, 12)}) {
        const DateTime local = utc.ToLocalTime(zone);
        // Civil offsets reach from -12 to +14 hours, so this holds on whichever machine runs the
        // test.
        EXPECT_LE((local - utc).Duration(), TimeSpan::FromHours(14));
        // Exact only for readings that occur once; a repeated autumn hour could come back as the
        // other instant. Equality ignores the kinds, so this compares the ticks.
        EXPECT_EQ(local.ToUniversalTime(zone), utc);
    }
}

class ClockTest : public ::testing::Test {
  protected:
    // Clock and local zone are shared by the whole process. Reset() restores both, so a test's
    // settings do not leak into the next one, even after a failed check.
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold) {
    ManualClock& clock = Clock::UseManual(Utc(2026, 5, 1, 10));
    EXPECT_EQ(Clock::Manual(), &clock);
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 5, 1, 10));
    EXPECT_EQ(Clock::UtcNow().Kind(), kUtc);

    // Frame steps of 1/60 s add up to whole seconds without drift.
    for (int i = 0; i < 60 * 3600; ++i) clock.Advance(1.0 / 60.0);
    // A step is 166,666.67 ticks. Rounding each one to a whole tick would gain a third of a tick
    // 216,000 times, about 7 ms in the hour, so the clock has to carry the fraction between calls
    // for this equality to hold.
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 5, 1, 11));

    // NaN and infinity are ignored, whereas the finite 1e300 below runs the clock to the end of
    // the calendar.
    clock.Advance(std::nan(""));
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 5, 1, 11));

    // Negative spans are allowed and move the clock back: 11:00 less 90 minutes is 09:30.
    clock.Advance(TimeSpan::FromMinutes(-90));
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 5, 1, 9, 30));
    clock.Advance(1e300);
    EXPECT_EQ(Clock::UtcNow(), DateTime::MaxValue());
}

TEST_F(ClockTest, LocalTimeGoesThroughTheInjectedZone) {
    // 180 minutes is UTC+3, which carries 22:30 past midnight to 01:30 on the next day.
    TimeZone::SetLocal(std::make_unique<FixedOffsetTimeZone>(180));
    ManualClock& clock = Clock::UseManual(Utc(2026, 5, 1, 22, 30));
    const DateTime now = Clock::Now();
    EXPECT_EQ(now.Kind(), kLocal);
    EXPECT_EQ(now.Ticks(), Utc(2026, 5, 2, 1, 30).Ticks());
    // Without an argument, ToLocalTime uses the zone installed above.
    EXPECT_EQ(Clock::UtcNow().ToLocalTime(), now);

    // A test may jump the clock to a local reading.
    clock.Set(DateTime::FromParts(2026, 5, 2, 9, 0, 0, kLocal));
    EXPECT_EQ(Clock::UtcNow(), Utc(2026, 5, 2, 6));
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-05-02T09:00:00.0000000+03:00");
}

TEST_F(ClockTest, ResetPutsBackTheSystemClockAndZone) {
    Clock::UseManual(Utc(2001, 1, 1));
    TimeZone::SetLocal(std::make_unique<FixedOffsetTimeZone>(60));
    Clock::Reset();
    EXPECT_EQ(Clock::Manual(), nullptr);
    // Asks for the concrete type, since a fixed zone with the machine's own offset would give the
    // same readings.
    EXPECT_NE(dynamic_cast<const SystemTimeZone*>(&TimeZone::Local()), nullptr);
    EXPECT_GT(Clock::UtcNow(), Utc(2020, 1, 1));  // the machine's clock, not the manual one
    // Passing null leaves no manual clock behind and is accepted even when none was installed.
    Clock::Set(nullptr);
    EXPECT_EQ(Clock::Manual(), nullptr);
}

}  // namespace
}  // namespace eng
