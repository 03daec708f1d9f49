// Culture-dependent text: general date-time text written and read back, ISO 8601 input,
// decimal numbers and signed integers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace eng {
namespace {

constexpr DateTimeKind kUtc = DateTimeKind::Utc;

// Builds a UTC time from its parts; the clock fields default to 0, so a bare date means midnight.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s, kUtc);
}

// The current culture is process-wide state. Putting the invariant one back after each test keeps
// a test that switches to Russian from changing the results of the tests that run after it.
class CultureTest : public ::testing::Test {
  protected:
    void TearDown() override { Culture::SetCurrent(Culture::Invariant()); }
};

// Runs each row both ways: the time must print as the text, and the text must read back as the
// time. The English rows cover the turns of the 12-hour clock, where hour 0 prints as 12 AM, 12:30
// as 12:30 PM and 15 as 3 PM.
TEST_F(CultureTest, GeneralDateTimeTextIsWrittenAndReadBack) {
    const struct {
        const Culture& culture;
        DateTime time;
        const char* text;
    } cases[] = {
        {Culture::EnUS(), Utc(2026, 5, 1, 15, 4, 5), "5/1/2026 3:04:05 PM"},
        {Culture::EnUS(), Utc(2026, 5, 1, 0, 0, 0), "5/1/2026 12:00:00 AM"},
        {Culture::EnUS(), Utc(2026, 12, 31, 12, 30, 0), "12/31/2026 12:30:00 PM"},
        {Culture::EnUS(), Utc(2026, 11, 9, 11, 59, 59), "11/9/2026 11:59:59 AM"},
        {Culture::EnUS(), DateTime::MinValue(kUtc), "1/1/0001 12:00:00 AM"},
        {Culture::RuRU(), Utc(2026, 5, 1, 15, 4, 5), "01.05.2026 15:04:05"},
        {Culture::RuRU(), Utc(2026, 5, 1, 0, 0, 7), "01.05.2026 0:00:07"},
        {Culture::RuRU(), DateTime::MaxValue(kUtc), "31.12.9999 23:59:59"},
        {Culture::Invariant(), Utc(2026, 5, 1, 15, 4, 5), "05/01/2026 15:04:05"},
        {Culture::Invariant(), Utc(2026, 5, 1, 3, 4, 5), "05/01/2026 03:04:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.time.ToString(c.culture), c.text);
        const auto back = DateTime::TryParse(c.text, c.culture);
        // An ASSERT, because the checks below dereference the optional.
        ASSERT_TRUE(back);
        // The text keeps whole seconds; MaxValue's last fraction of a second is dropped.
        EXPECT_EQ(back->Ticks(), c.time.Ticks() - c.time.Ticks() % TimeSpan::TicksPerSecond);
        EXPECT_EQ(back->Kind(), kUtc);  // no zone mark: counts as UTC
    }
}

TEST_F(CultureTest, StoredTimeKeepsWholeSecondsAndFollowsTheCurrentCulture) {
    // 600.75 s is ten minutes and three quarters of a second, so the time is 10:10:00.75. The text
    // cuts the fraction off instead of rounding up to 10:10:01.
    const DateTime end = Utc(2026, 5, 1, 10, 0, 0).AddSeconds(600.75);
    Culture::SetCurrent(Culture::RuRU());
    // With no culture argument, both ToString and TryParse use the current culture, so stored text
    // can be read only while a culture with the same form is current.
    const std::string stored = end.ToString();
    EXPECT_EQ(stored, "01.05.2026 10:10:00");
    EXPECT_EQ(DateTime::TryParse(stored), std::optional(Utc(2026, 5, 1, 10, 10, 0)));

    // After the device's language changes the old text no longer reads.
    Culture::SetCurrent(Culture::EnUS());
    // Dots and day-first order do not fit the English pattern. The next two checks show the
    // reverse: English text fails in Russian over its slashes, and in the invariant culture, which
    // also uses slashes, over its trailing PM.
    EXPECT_FALSE(DateTime::TryParse(stored));
    EXPECT_FALSE(DateTime::TryParse("5/1/2026 3:04:05 PM", Culture::RuRU()));
    EXPECT_FALSE(DateTime::TryParse("5/1/2026 3:04:05 PM", Culture::Invariant()));
}

// Reading accepts more than writing produces: a lower-case designator, blanks around and between
// the parts, and fields with or without a leading zero. Each row's text differs from what ToString
// would give or sits on an edge such as noon or a leap day.
TEST_F(CultureTest, GeneralTextReadingIsLenientAboutCaseSpacesAndShortFields) {
    const struct {
        const Culture& culture;
        const char* text;
        DateTime expected;
    } cases[] = {
        {Culture::EnUS(), "5/1/2026 3:04:05 pm", Utc(2026, 5, 1, 15, 4, 5)},
        {Culture::EnUS(), "  05/01/2026   03:04:05 PM\n", Utc(2026, 5, 1, 15, 4, 5)},
        {Culture::EnUS(), "5/1/2026 12:00:00 PM", Utc(2026, 5, 1, 12, 0, 0)},
        {Culture::RuRU(), "1.5.2026 9:4:5", Utc(2026, 5, 1, 9, 4, 5)},
        {Culture::RuRU(), "29.02.2024 23:59:59", Utc(2024, 2, 29, 23, 59, 59)},
        {Culture::Invariant(), "12/31/1999 23:59:59", Utc(1999, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        const auto t = DateTime::TryParse(c.text, c.culture);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.expected) << c.text;
    }
}

// An offset is subtracted to reach UTC: 10:20:30+03:00 becomes 7:20:30, 10:20:30-05:30 becomes
// 15:50:30, and 00:30+03:00 falls back to the previous day. Text with no zone counts as UTC. A
// tick is 100 ns, so seven fraction digits fit and further ones are cut: .123456789 gives
// 1,234,567 ticks.
TEST_F(CultureTest, IsoTextGivesTheUtcInstant) {
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2026-05-01T10:20:30.1234567Z", Utc(2026, 5, 1, 10, 20, 30).AddTicks(1'234'567)},
        {"2026-05-01T10:20:30Z", Utc(2026, 5, 1, 10, 20, 30)},
        {"2026-05-01T10:20:30+03:00", Utc(2026, 5, 1, 7, 20, 30)},
        {"2026-05-01T10:20:30-05:30", Utc(2026, 5, 1, 15, 50, 30)},
        {"2026-05-01T10:20:30+0300", Utc(2026, 5, 1, 7, 20, 30)},
        {"2026-05-01T00:30:00+03:00", Utc(2026, 4, 30, 21, 30, 0)},
        {"2026-05-01T10:20:30", Utc(2026, 5, 1, 10, 20, 30)},
        {"2026-05-01T10:20:30.5", Utc(2026, 5, 1, 10, 20, 30).AddMilliseconds(500)},
        {"2026-05-01T10:20:30.123456789Z", Utc(2026, 5, 1, 10, 20, 30).AddTicks(1'234'567)},
        {"2026-05-01T10:20", Utc(2026, 5, 1, 10, 20, 0)},
        {"2026-05-01", Utc(2026, 5, 1)},
        {"0001-01-01T00:00:00Z", DateTime::MinValue()},
    };
    // ISO text has one meaning everywhere, so every row must give the same instant under all three
    // cultures.
    for (const Culture* culture : {&Culture::EnUS(), &Culture::RuRU(), &Culture::Invariant()}) {
        for (const auto& c : cases) {
            const auto t = DateTime::TryParse(c.text, *culture);
            ASSERT_TRUE(t) << c.text;
            EXPECT_EQ(t->Ticks(), c.expected.Ticks()) << c.text;
            EXPECT_EQ(t->Kind(), kUtc) << c.text;
        }
    }
    // The ISO form written for saves reads back as the same instant, to the tick.
    const DateTime start = Utc(2026, 5, 1, 10, 20, 30).AddTicks(7);
    // Seven ticks fill only the last of the seven fraction digits, so lost precision or missing
    // zero padding would show here.
    EXPECT_EQ(start.ToIsoString(), "2026-05-01T10:20:30.0000007Z");
    const auto back = DateTime::TryParse(start.ToIsoString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), start.Ticks());
}

// Each row breaks one rule at a time where it can: a field out of range, a day the month lacks
// (2025 is no leap year), a year without exactly four digits, a missing or unknown designator,
// hours 0 and 13 on the 12-hour clock, or leftover characters. The two offset rows near the ends
// are well formed, but their UTC instant falls outside the range DateTime can hold.
TEST_F(CultureTest, BadDateTimeTextIsRejected) {
    const struct {
        const Culture& culture;
        const char* text;
    } cases[] = {
        {Culture::EnUS(), ""},
        {Culture::EnUS(), "   "},
        {Culture::EnUS(), "not a date"},
        {Culture::EnUS(), "5/1/2026 3:04:05 PM x"},
        {Culture::EnUS(), "5/1/2026 3:04:05"},
        {Culture::EnUS(), "5/1/2026 13:04:05 PM"},
        {Culture::EnUS(), "5/1/2026 0:04:05 AM"},
        {Culture::EnUS(), "2/29/2025 1:00:00 AM"},
        {Culture::EnUS(), "13/1/2026 1:00:00 AM"},
        {Culture::EnUS(), "5/1/26 3:04:05 PM"},
        {Culture::EnUS(), "5/1/20266 3:04:05 PM"},
        {Culture::EnUS(), "5/1/2026 3:04:05 XM"},
        {Culture::RuRU(), "32.05.2026 15:04:05"},
        {Culture::RuRU(), "01.05.2026 15:04"},
        {Culture::RuRU(), "01.05.2026 24:00:00"},
        {Culture::RuRU(), "01.05.2026 15:60:00"},
        {Culture::RuRU(), "01.05.2026 15:04:60"},
        {Culture::RuRU(), "01.05.2026T15:04:05"},
        {Culture::RuRU(), "01.05.2026 15:04:05 +03:00"},
        {Culture::RuRU(), "01.005.2026 15:04:05"},
        {Culture::Invariant(), "2026-13-01T00:00:00"},
        {Culture::Invariant(), "2026-02-29T00:00:00"},
        {Culture::Invariant(), "2026-05-01T24:00:00"},
        {Culture::Invariant(), "2026-05-01T10:60:00"},
        {Culture::Invariant(), "2026-05-01T10:20:61"},
        {Culture::Invariant(), "2026-05-01T10:20:30Zjunk"},
        {Culture::Invariant(), "2026-05-01T10:20:30ZZ"},
        {Culture::Invariant(), "2026-05-01T10:20:30+15:00"},
        {Culture::Invariant(), "2026-05-01T10:20:30+03:60"},
        {Culture::Invariant(), "2026-05-01T10:20:30+3:00"},
        {Culture::Invariant(), "2026-05-01T10:20:30."},
        {Culture::Invariant(), "2026-05-01T10:20:30.12345678901234567Z"},
        {Culture::Invariant(), "2026-05-01T"},
        {Culture::Invariant(), "2026-5-1T10:20:30"},
        {Culture::Invariant(), "0001-01-01T00:00:00+01:00"},  // before the first instant
        {Culture::Invariant(), "9999-12-31T23:59:59-01:00"},  // after the last one
        {Culture::Invariant(), "-2026-05-01T10:20:30"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DateTime::TryParse(c.text, c.culture)) << "'" << c.text << "'";
    // The visible text is 19 characters long and valid by itself. The explicit length of 20 keeps
    // the zero byte in the string, where a plain C string would end before it, so the parser has
    // to reject the extra byte.
    EXPECT_FALSE(
        DateTime::TryParse(std::string("05/01/2026 15:04:05\0", 20), Culture::Invariant()));
}

// At 19 characters the text already holds a full date and clock time, and at 21 it ends in a lone
// P; both must fail. The loop stops before the full length, because the whole text is valid.
TEST_F(CultureTest, NoPrefixOfAnEnglishTimeReads) {
    // The designator comes last, so a cut-off text (a torn write) never passes for a time.
    const std::string text = "12/31/2026 11:59:59 PM";
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(DateTime::TryParse(text.substr(0, n), Culture::EnUS())) << text.substr(0, n);
}

TEST_F(CultureTest, ArbitraryBytesNeverBreakTheParser) {
    // The fixed seed makes each run produce the same strings, so a failure can be repeated.
    std::mt19937 gen(12345);
    // Mostly characters the formats use, so edits stay close to valid text, plus two bytes outside
    // ASCII, which are negative where char is signed.
    const std::string alphabet = "0123456789/.:-+TZ APMapm\t,\x80\xff";
    // One starting text for each of the English, Russian and ISO forms, taken in turn.
    const std::string seeds[] = {"5/1/2026 3:04:05 PM", "01.05.2026 15:04:05",
                                 "2026-05-01T10:20:30.1234567+03:00"};
    int parsed = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string s = seeds[i % 3];
        const int edits = 1 + static_cast<int>(gen() % 4);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the length, which is valid for an insert at the end.
            // Replacing and erasing need an existing character, so they check the bound and
            // otherwise leave the string alone.
            const size_t at = gen() % (s.size() + 1);
            const char c = alphabet[gen() % alphabet.size()];
            switch (gen() % 3) {
                case 0:
                    if (at < s.size()) s[at] = c;
                    break;
                case 1:
                    s.insert(s.begin() + static_cast<long>(at), c);
                    break;
                default:
                    if (at < s.size()) s.erase(at, 1);
            }
        }
        for (const Culture* culture : {&Culture::EnUS(), &Culture::RuRU(), &Culture::Invariant()}) {
            // A rejected string is a fine outcome. Only accepted ones are checked, and they must
            // lie between tick 0 and MaxTicks and be UTC.
            if (const auto t = DateTime::TryParse(s, *culture)) {
                ++parsed;
                ASSERT_GE(t->Ticks(), 0) << s;
                ASSERT_LE(t->Ticks(), DateTime::MaxTicks) << s;
                ASSERT_EQ(t->Kind(), kUtc);
            }
        }
    }
    EXPECT_GT(parsed, 0);  // some edits (a digit for a digit) stay valid
}

TEST_F(CultureTest, FloatGeneralText) {
    const struct {
        float value;
        const Culture& culture;
        const char* text;
    } cases[] = {
        {2.5f, Culture::EnUS(), "2.5"},
        {3.0f, Culture::EnUS(), "3"},
        {2.5f, Culture::RuRU(), "2,5"},
        {3.0f, Culture::RuRU(), "3"},
        {-1.5f, Culture::RuRU(), "-1,5"},
        {0.1f, Culture::Invariant(), "0.1"},
        {3.0f * 0.7f, Culture::Invariant(), "2.1"},  // 2.1000001 in single precision
        {0.3f * 3.0f, Culture::RuRU(), "0,9"},
        {123456.7f, Culture::Invariant(), "123456.7"},
        {0.0001f, Culture::Invariant(), "0.0001"},
        {1e7f, Culture::Invariant(), "1E+07"},
        {-0.0f, Culture::Invariant(), "0"},
        {std::nanf(""), Culture::Invariant(), "NaN"},
        {-std::numeric_limits<float>::infinity(), Culture::Invariant(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture::FormatFloatGeneral(c.value, c.culture), c.text) << c.value;

    Culture::SetCurrent(Culture::RuRU());
    // Without a culture argument the current one applies, hence the comma.
    EXPECT_EQ(Culture::FormatFloatGeneral(2.5f) + "s", "2,5s");
}

// Blanks around the number are allowed, blanks inside it are not. One leading sign is accepted,
// and a value one past either 64-bit limit gives nullopt instead of wrapping or clamping.
TEST_F(CultureTest, IntegerTextWithTheCulturesSigns) {
    const struct {
        const char* text;
        std::optional<int64_t> value;
    } cases[] = {
        {"42", 42},
        {" \t42 \n", 42},
        {"-17", -17},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"4 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"5-", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // a non-Latin digit
    };
    // Comparing optionals covers both outcomes: a rejected text must equal nullopt, an accepted
    // one its value.
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseInt64(c.text), c.value) << c.text;

    EXPECT_EQ(Culture::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(Culture::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // This value fits in 64 bits but is one more than int can hold, so ParseInt has to check the
    // narrower range.
    EXPECT_FALSE(Culture::ParseInt("2147483648"));

    // Money amounts may be longer than any machine integer.
    const auto big = Culture::ParseIntegerText("  -000123456789012345678901234567890 ");
    // The digits stay as text, with the sign split off and the leading zeros removed.
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->negative);
    EXPECT_EQ(big->digits, "123456789012345678901234567890");
    const auto zero = Culture::ParseIntegerText("-0");
    ASSERT_TRUE(zero);
    // Zero never counts as negative, so "-0" and "0" come out the same.
    EXPECT_FALSE(zero->negative);

    // A culture whose minus is U+2212 reads only its own sign.
    const Culture minusSign("xx-XX", ",", "\xe2\x88\x92", "+", "dd.MM.yyyy H:mm:ss", "", "");
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, \x92 and 42 would be read as one oversized escape.
    EXPECT_EQ(Culture::ParseInt64("\xe2\x88\x92"
                                  "42",
                                  minusSign),
              -42);
    EXPECT_FALSE(Culture::ParseInt64("-42", minusSign));
    EXPECT_EQ(Culture::FormatFloatGeneral(-2.5f, minusSign),
              "\xe2\x88\x92"
              "2,5");
}

// The language part alone decides, in any letter case: en_GB gives en-US and ru_UA gives ru-RU.
// Other languages, C, POSIX and an empty name fall back to the invariant culture, whose name is
// empty.
TEST_F(CultureTest, CultureFromTheLocaleSettings) {
    const struct {
        const char* locale;
        const char* culture;
    } cases[] = {
        {"ru_RU.UTF-8", "ru-RU"},
        {"ru_UA", "ru-RU"},
        {"ru", "ru-RU"},
        {"en_US.UTF-8", "en-US"},
        {"en_GB", "en-US"},
        {"EN_us", "en-US"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"de_DE.UTF-8", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FromLocaleName(c.locale).Name(), c.culture);

    // LC_ALL wins over LC_TIME over LANG; an empty variable does not count.
    const char* names[] = {"LC_ALL", "LC_TIME", "LANG"};
    // An empty optional means the variable was not set, which differs from set but empty. The
    // values are copied because later setenv calls may invalidate the pointer getenv returned.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;

    setenv("LC_ALL", "", 1);
    setenv("LC_TIME", "ru_RU.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
    unsetenv("LC_ALL");
    unsetenv("LC_TIME");
    unsetenv("LANG");
    EXPECT_EQ(Culture::FromEnvironment().Name(), "");

    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, so a failed one still reaches this loop.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
    // Find hands out the shared culture object itself, and null for an unknown name instead of the
    // invariant fallback.
    EXPECT_EQ(Culture::Find("ru-RU"), &Culture::RuRU());
    EXPECT_EQ(Culture::Find("fr-FR"), nullptr);
}

}  // namespace
}  // namespace eng
