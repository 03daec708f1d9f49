// The short money format on every money label, and the decimal text amounts of the scene data.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/JsonFieldReader.h"
#include "engine/text/Culture.h"
#include "game/money/BigIntegerValue.h"
#include "game/money/CurrencyConverter.h"

using game::BigIntegerValue;
using game::CurrencyConverter;
using game::Money;

namespace {

Money Pow10(int n) {
    Money m = 1;
    for (int i = 0; i < n; ++i) m *= 10;
    return m;
}

TEST(MoneyFormat, ShortFormatTable) {
    const struct {
        Money amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1a"},
        {1001, "1.00a"},  // the decimals show whenever something remains, zeros included
        {1010, "1.01a"},
        {1500, "1.50a"},
        {12345, "12.34a"},  // truncated, not rounded
        {99999, "99.99a"},
        {100000, "100a"},
        {100001, "100.0a"},
        {123456, "123.4a"},
        {999999, "999.9a"},
        {1000000, "1b"},
        {1234567, "1.23b"},
        {Money("999999999"), "999.9b"},
        {Money("1000000000"), "1c"},
        {Money("25990000000000"), "25.99d"},
        {Pow10(75), "1y"},
        {Pow10(78), "1z"},
        {Pow10(81), "1000z"},  // the letters stop at z; the whole part grows
        {Money(Pow10(81) + 1), "1000.0z"},
        {Pow10(84), "1000000z"},
        {Money(Pow10(80) * 7 + Pow10(77) * 5), "700.5z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyConverter::ConvertCurrency(c.amount), c.text) << c.amount;
}

// The format worked out on the decimal digits, apart from the game's arithmetic: the whole part is
// what stands before the last 3 * (i + 1) digits, the decimals are the first digits after it.
std::string FormatByDigits(const std::string& digits) {
    const int n = static_cast<int>(digits.size());
    if (n <= 3) return digits;
    const int i = std::min((n - 1) / 3 - 1, 25);
    const std::string whole = digits.substr(0, static_cast<size_t>(n - 3 * (i + 1)));
    const std::string rest = digits.substr(whole.size());
    std::string text = whole;
    if (rest.find_first_not_of('0') != std::string::npos) {
        text += '.';
        text.append(rest, 0, whole.size() >= 3 ? 1 : 2);
    }
    text += static_cast<char>('a' + i);
    return text;
}

// Every length from one digit to past the last letter, around each power of 1000 and of two
// words of machine arithmetic, agrees with the digit-wise format.
TEST(MoneyFormat, ShortFormatAgreesWithTheDigitsAtEveryLength) {
    std::vector<std::string> amounts = {"18446744073709551615", "18446744073709551616",
                                        "340282366920938463463374607431768211455",
                                        "340282366920938463463374607431768211456"};
    for (int n = 1; n <= 88; ++n) {
        amounts.push_back(std::string(static_cast<size_t>(n), '9'));
        std::string power(static_cast<size_t>(n), '0');
        power[0] = '1';
        amounts.push_back(power);
        if (n > 1) {
            std::string plusOne = power;
            plusOne.back() = '1';
            amounts.push_back(plusOne);
        }
        if (n > 3) {
            std::string plusSeven = power;
            plusSeven.back() = '7';
            amounts.push_back(plusSeven);
        }
        std::string mixed;
        for (int k = 0; k < n; ++k) mixed += static_cast<char>('1' + (k * 7 + n) % 9);
        amounts.push_back(mixed);
    }
    for (const std::string& a : amounts)
        EXPECT_EQ(CurrencyConverter::ConvertCurrency(Money(a)), FormatByDigits(a)) << a;
}

TEST(MoneyFormat, SuffixLetters) {
    EXPECT_EQ(CurrencyConverter::GetSuffix(0), "a");
    EXPECT_EQ(CurrencyConverter::GetSuffix(1), "b");
    EXPECT_EQ(CurrencyConverter::GetSuffix(25), "z");
    for (int bad : {-1, 26, 1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(CurrencyConverter::GetSuffix(bad), "") << bad;
}

TEST(MoneyFormat, DecimalTextRecords) {
    EXPECT_EQ(BigIntegerValue(Money(1234)).text(), "1234");

    // What an editor may type, and what it reads as.
    const struct {
        const char* text;
        const char* printed;
    } good[] = {
        {" 0042 ", "42"},
        {"007", "7"},  // decimal, never octal
        {"+7", "7"},
        {"-15", "-15"},
        {"-0", "0"},
        {"\t99\n", "99"},
        {"123456789012345678901234567890123456789012345678901234567890123456789012345678901",
         "123456789012345678901234567890123456789012345678901234567890123456789012345678901"},
    };
    for (const auto& c : good) {
        EXPECT_EQ(BigIntegerValue::Parse(c.text).value_or(-1).str(), c.printed) << c.text;
    }
    BigIntegerValue record;
    record.SetValue(Money(-77));
    EXPECT_EQ(record.text(), "-77");
    EXPECT_EQ(record.Value(), -77);

    // Anything else is a format error that names the text.
    for (const char* bad :
         {"", " ", "12a", "0x10", "1 000", "1,000", "1.5", "--1", "+", "1e3", "٣"}) {
        EXPECT_FALSE(BigIntegerValue::Parse(bad)) << bad;
    }
}

// Scene data hold the amount as a bare text; reading it checks it only when the amount is asked.
BigIntegerValue FromSceneText(const std::string& text) {
    nlohmann::ordered_json node = {{"cost", text}};
    eng::JsonFieldReader reader(node, "test", "$", nullptr);
    BigIntegerValue record;
    if (reader.BeginRecord()) {
        reader.Field("cost", record);
        reader.EndRecord();
    }
    return record;
}

TEST(MoneyFormat, RecordsFromSceneData) {
    const BigIntegerValue padded = FromSceneText(" 0042 ");
    EXPECT_EQ(padded.text(), " 0042 ");
    EXPECT_EQ(padded.ToString(), "42");
    EXPECT_EQ(padded.Value(), 42);

    for (const char* bad : {"", "12a"}) {
        const BigIntegerValue record = FromSceneText(bad);
        try {
            (void)record.Value();
            ADD_FAILURE() << "no format error for \"" << bad << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(bad) + "\""),
                      std::string::npos);
        }
        EXPECT_THROW((void)record.ToString(), std::invalid_argument);
    }
}

TEST(MoneyFormat, TypedAmountsUseTheDevicesSigns) {
    const eng::Culture unicodeMinus("xx-XX", ",", "\xe2\x88\x92", "+", "dd.MM.yyyy H:mm:ss", "",
                                    "");
    EXPECT_EQ(BigIntegerValue::Parse("\xe2\x88\x92"
                                     "250",
                                     unicodeMinus),
              Money(-250));
    EXPECT_FALSE(BigIntegerValue::Parse("-250", unicodeMinus));
}

}  // namespace
