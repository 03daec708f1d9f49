#pragma once
// One money amount kept as decimal text, so that prices and rewards of any length can be typed
// into the scene data and copied around as plain records.
#include <optional>
#include <string>
#include <string_view>

#include "game/money/Money.h"

namespace eng {
class FieldVisitor;
class Culture;
}  // namespace eng

namespace game {

class BigIntegerValue {
  public:
    BigIntegerValue() = default;
    explicit BigIntegerValue(const Money& amount);

    // The amount the text holds. Throws std::invalid_argument, naming the text, when it is empty
    // or not a decimal integer: the operation that needed the amount stops there.
    Money Value() const;
    void SetValue(const Money& amount);
    // The decimal text of Value(), so "007" and "+7" print as "7".
    std::string ToString() const;
    // The text as it was set, unchecked.
    const std::string& text() const { return value; }

    // An optional sign and decimal digits, white space around them ignored; none otherwise. The
    // culture gives the sign symbols (the data files use the invariant "-" and "+").
    static std::optional<Money> Parse(std::string_view text);
    static std::optional<Money> Parse(std::string_view text, const eng::Culture& culture);
    // Digits with a leading "-" when negative, no group separators.
    static std::string ToDecimal(const Money& amount);

    // Scene files hold the amount as a bare text: "cost": "1500".
    friend void Visit(eng::FieldVisitor& v, BigIntegerValue& b);

  private:
    std::string value;
};

}  // namespace game
