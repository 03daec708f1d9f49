#pragma once
// The short money format of every money label: 1.50a, 999.9a, 12b, up to the letter z.
#include <cstdint>
#include <string>

#include "game/money/Money.h"

namespace game {

class CurrencyConverter {
  public:
    // Below 1000 (negative amounts included) the plain number. Otherwise the amount in the
    // largest power of 1000 it reaches (at most 1000^26, "z"), with the remainder truncated to
    // two decimals below 100 and one from 100 on, written whenever the remainder is not zero.
    static std::string ConvertCurrency(const Money& value);
    // "a" for 0 (a thousand) to "z" for 25; empty text for any other index.
    static std::string GetSuffix(int32_t index);
};

}  // namespace game
