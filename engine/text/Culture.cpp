/*
 * Holds three built-in cultures as shared constants and one process-wide current culture, a copy
 * of whichever was set last. A culture is picked by exact name, by the language part of a locale
 * name, or from the environment. Float formatting and integer parsing then use the chosen
 * culture's symbols. The integer parsers form a chain: text is checked and stripped to sign and
 * digits, then turned into 64 bits, then narrowed to int, and a failure at one step passes up as
 * an empty result.
 */
#include "engine/text/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace eng {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Built on first use, so code running during static initialization can call it. SetCurrent
// overwrites this one object, so a reference kept from Current() shows the new culture after a
// change.
Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

Culture::Culture(std::string name, std::string decimalSeparator, std::string negativeSign,
                 std::string positiveSign, std::string generalPattern, std::string amDesignator,
                 std::string pmDesignator)
    : name_(std::move(name)),
      decimalSeparator_(std::move(decimalSeparator)),
      negativeSign_(std::move(negativeSign)),
      positiveSign_(std::move(positiveSign)),
      generalPattern_(std::move(generalPattern)),
      amDesignator_(std::move(amDesignator)),
      pmDesignator_(std::move(pmDesignator)) {}

const Culture& Culture::Invariant() {
    static const Culture c("", ".", "-", "+", "MM/dd/yyyy HH:mm:ss", "AM", "PM");
    return c;
}

const Culture& Culture::EnUS() {
    static const Culture c("en-US", ".", "-", "+", "M/d/yyyy h:mm:ss tt", "AM", "PM");
    return c;
}

const Culture& Culture::RuRU() {
    static const Culture c("ru-RU", ",", "-", "+", "dd.MM.yyyy H:mm:ss", "", "");
    return c;
}

const Culture* Culture::Find(std::string_view name) {
    if (name.empty() || name == "invariant") return &Invariant();
    if (name == "en-US") return &EnUS();
    if (name == "ru-RU") return &RuRU();
    return nullptr;
}

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(const Culture& culture) {
    // Passing Current() back in would assign the object to itself, so that case is skipped.
    if (&culture != &CurrentStorage()) CurrentStorage() = culture;
}

const Culture& Culture::FromLocaleName(std::string_view locale) {
    // Only the language matters here: "ru_RU.UTF-8", "ru_UA", "ru" all read as Russian.
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += Lower(c);
    }
    if (lang == "ru") return RuRU();
    if (lang == "en") return EnUS();
    return Invariant();
}

const Culture& Culture::FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable set to an empty string counts as unset and the next one is tried. The first
        // one with text decides even when its language is unknown, so LC_ALL=C gives the invariant
        // culture.
        if (value != nullptr && *value != '\0') return FromLocaleName(value);
    }
    return Invariant();
}

std::string Culture::FormatFloatGeneral(float value, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negativeSign_ + "Infinity";
    if (value == 0) value = 0;  // a negative zero shows as a plain 0

    char buf[32];
    // General format turns to an exponent from 10000000 up: 1234567 stays as it is, while 10000000
    // comes out as 1e+07 and the loop below makes it 1E+07.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string out;
    for (const char* p = buf; p != res.ptr; ++p) {
        switch (*p) {
            case '.':
                out += culture.decimalSeparator_;
                break;
            case '-':
                out += culture.negativeSign_;
                break;
            case '+':
                out += culture.positiveSign_;
                break;
            case 'e':
                out += 'E';
                break;
            default:
                out += *p;
        }
    }
    return out;
}

std::optional<Culture::IntegerText> Culture::ParseIntegerText(std::string_view text,
                                                              const Culture& culture) {
    std::string_view s = Trim(text);
    IntegerText result;
    // A culture's sign may be longer than one byte (e.g. U+2212), so compare whole symbols.
    if (!culture.negativeSign_.empty() && s.starts_with(culture.negativeSign_)) {
        result.negative = true;
        s.remove_prefix(culture.negativeSign_.size());
    } else if (!culture.positiveSign_.empty() && s.starts_with(culture.positiveSign_)) {
        s.remove_prefix(culture.positiveSign_.size());
    }
    // A lone sign fails here. Nothing may stand between sign and digits, so "- 5" fails on its
    // space in the loop below.
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    result.digits = std::string(s);
    // Zero has one form, so "-0" and "0" read the same; "-007" gives a negative 7.
    if (result.digits == "0") result.negative = false;
    return result;
}

std::optional<int64_t> Culture::ParseInt64(std::string_view text, const Culture& culture) {
    const auto parsed = ParseIntegerText(text, culture);
    if (!parsed) return std::nullopt;
    // Accumulate the magnitude unsigned so that the most negative value fits.
    const uint64_t limit = parsed->negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t mag = 0;
    for (char c : parsed->digits) {
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests mag * 10 + d > limit without overflowing. With the positive limit
        // 9223372036854775807 and mag at 922337203685477580, a next digit 7 passes and an 8 fails.
        if (mag > (limit - d) / 10) return std::nullopt;
        mag = mag * 10 + d;
    }
    if (!parsed->negative) return static_cast<int64_t>(mag);
    // 2^63 has no positive int64_t to negate, so the minimum is returned directly.
    return mag == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                      : -static_cast<int64_t>(mag);
}

std::optional<int> Culture::ParseInt(std::string_view text, const Culture& culture) {
    const auto v = ParseInt64(text, culture);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace eng
