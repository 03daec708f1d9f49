/*
 * Converts between Money and the decimal text it is stored as. The text is parsed afresh on each
 * Value call, so unreadable text can be held and copied, and shows itself only when the amount is
 * needed.
 */
#include "game/money/BigIntegerValue.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/text/Culture.h"

namespace game {

BigIntegerValue::BigIntegerValue(const Money& amount) : value(ToDecimal(amount)) {}

Money BigIntegerValue::Value() const {
    if (auto amount = Parse(value)) return *amount;
    throw std::invalid_argument("BigIntegerValue: \"" + value + "\" is not a decimal integer");
}

void BigIntegerValue::SetValue(const Money& amount) { value = ToDecimal(amount); }

std::string BigIntegerValue::ToString() const { return ToDecimal(Value()); }

std::optional<Money> BigIntegerValue::Parse(std::string_view text) {
    return Parse(text, eng::Culture::Invariant());
}

std::optional<Money> BigIntegerValue::Parse(std::string_view text, const eng::Culture& culture) {
    auto parsed = eng::Culture::ParseIntegerText(text, culture);
    if (!parsed) return std::nullopt;
    // The digits come without leading zeros; the big-integer reader would take "0..." as octal.
    Money amount(parsed->digits);
    // The sign arrives apart from the digits: "-007" comes as "7" with negative set and becomes
    // -7.
    if (parsed->negative) amount = -amount;
    return amount;
}

std::string BigIntegerValue::ToDecimal(const Money& amount) { return amount.str(); }

// The raw text goes through unparsed, so a bad amount is not noticed here.
void Visit(eng::FieldVisitor& v, BigIntegerValue& b) { v.Value(b.value); }

}  // namespace game
