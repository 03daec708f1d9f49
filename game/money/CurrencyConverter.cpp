#include "game/money/CurrencyConverter.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace game {

namespace {
constexpr int kLastSuffix = 25;
constexpr int kPowers = 3 * (kLastSuffix + 2);  // up to 1000^(z + 1)

// 10^0 .. 10^kPowers, made once: the powers of 1000 a label is written in, and the divisors that
// give its decimals.
const std::array<Money, kPowers + 1>& PowersOfTen() {
    static const std::array<Money, kPowers + 1> table = [] {
        std::array<Money, kPowers + 1> t;
        t[0] = 1;
        for (int i = 1; i <= kPowers; ++i) t[static_cast<size_t>(i)] = Money(t[i - 1] * 10);
        return t;
    }();
    return table;
}

// Appends a number below a million.
void AppendSmall(std::string& out, uint32_t v) {
    char buf[8];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    out.append(buf, end);
}

// The label of an amount written in 1000^(i + 1): `whole` units, and the first two decimals
// `hundredths` of what remains, which is zero only when `exact`. Truncated, never rounded, and
// the decimals written even when they are zeros.
std::string Compose(uint32_t whole, uint32_t hundredths, bool exact, int i) {
    std::string text;
    text.reserve(8);
    AppendSmall(text, whole);
    if (!exact) {
        text += '.';
        if (whole >= 100) {
            text += static_cast<char>('0' + hundredths / 10);
        } else {
            text += static_cast<char>('0' + hundredths / 10);
            text += static_cast<char>('0' + hundredths % 10);
        }
    }
    text += static_cast<char>('a' + i);
    return text;
}

std::string ConvertMachineWord(uint64_t v) {
    if (v < 1000) {
        std::string text;
        AppendSmall(text, static_cast<uint32_t>(v));
        return text;
    }
    uint64_t d = 1000;
    int i = 0;
    while (v / d >= 1000) {  // never past 1000^6 within 64 bits, far below the last letter
        d *= 1000;
        ++i;
    }
    const uint64_t hundredth = d / 100;
    const uint64_t q = v / hundredth;  // whole * 100 + hundredths
    return Compose(static_cast<uint32_t>(q / 100), static_cast<uint32_t>(q % 100),
                   q % 100 == 0 && v % hundredth == 0, i);
}

// Amounts at or past 1000^27 write their whole part in z, however long it is.
std::string ConvertPastTheLastLetter(const Money& value, const Money& d) {
    Money w, r;
    boost::multiprecision::divide_qr(value, d, w, r);
    std::string text = w.str();
    if (r != 0) {
        text += '.';
        text += static_cast<char>('0' + Money(r / (d / 10)).convert_to<int>());
    }
    text += static_cast<char>('a' + kLastSuffix);
    return text;
}
}  // namespace

std::string CurrencyConverter::ConvertCurrency(const Money& value) {
    if (value.sign() < 0) return value.str();
    if (value <= std::numeric_limits<uint64_t>::max())
        return ConvertMachineWord(value.convert_to<uint64_t>());

    // The decimal length from the bit length, then one comparison to settle it.
    const auto& ten = PowersOfTen();
    int digits = static_cast<int>(static_cast<double>(boost::multiprecision::msb(value)) *
                                  0.30102999566398120) +
                 1;
    if (digits <= kPowers && value >= ten[static_cast<size_t>(digits)]) ++digits;
    if (digits > 3 * (kLastSuffix + 2)) return ConvertPastTheLastLetter(value, ten[3 * 26]);
    const int i = (digits - 1) / 3 - 1;  // the amount is at least 1000^(i + 1)
    if (i > kLastSuffix) return ConvertPastTheLastLetter(value, ten[3 * 26]);

    Money q, rest;
    boost::multiprecision::divide_qr(value, ten[static_cast<size_t>(3 * (i + 1) - 2)], q, rest);
    const auto hundreds = q.convert_to<uint32_t>();  // whole * 100 + hundredths, below 100000
    return Compose(hundreds / 100, hundreds % 100, hundreds % 100 == 0 && rest == 0, i);
}

std::string CurrencyConverter::GetSuffix(int32_t index) {
    // Taken as unsigned, so negative indexes fall outside the table as well.
    if (static_cast<uint32_t>(index) > static_cast<uint32_t>(kLastSuffix)) return {};
    return std::string(1, static_cast<char>('a' + index));
}

}  // namespace game
