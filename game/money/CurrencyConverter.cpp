#include "game/money/CurrencyConverter.h"

namespace game {

namespace {
constexpr int kLastSuffix = 25;
}

std::string CurrencyConverter::ConvertCurrency(const Money& value) {
    static const Money kThousand(1000);
    if (value < kThousand) return value.str();

    Money d = kThousand;
    int i = 0;
    for (;;) {
        Money next(d * 1000);
        if (value < next || i > kLastSuffix - 1) break;
        d = std::move(next);
        ++i;
    }

    Money w, r;
    boost::multiprecision::divide_qr(value, d, w, r);
    std::string text = w.str();
    if (r != 0) {
        // Truncated, never rounded, and written even when the digits are zeros.
        if (w >= 100) {
            Money digit((r / (d / 10)) % 10);
            text += '.';
            text += digit.str();
        } else {
            Money hundredths(r * 100 / d);
            text += '.';
            if (hundredths < 10) text += '0';
            text += hundredths.str();
        }
    }
    return text + GetSuffix(i);
}

std::string CurrencyConverter::GetSuffix(int32_t index) {
    // Taken as unsigned, so negative indexes fall outside the table as well.
    if (static_cast<uint32_t>(index) > static_cast<uint32_t>(kLastSuffix)) return {};
    return std::string(1, static_cast<char>('a' + index));
}

}  // namespace game
