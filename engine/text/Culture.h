#pragma once
// The device's culture: how dates, decimal numbers and signs are written and read back.
// The game stores exit and booster times as the culture's general date-time text, so writing
// and parsing must agree for each culture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Culture {
  public:
    // An integer of any size as read from text, for the money type to take over.
    struct IntegerText {
        bool negative = false;
        std::string digits;  // no leading zeros; "0" for zero
    };

    // `generalPattern` uses d, dd, M, MM, yyyy, h, hh, H, HH, m, mm, s, ss and tt; any other
    // character, or text in single quotes, stands for itself.
    Culture(std::string name, std::string decimalSeparator, std::string negativeSign,
            std::string positiveSign, std::string generalPattern, std::string amDesignator,
            std::string pmDesignator);

    static const Culture& Invariant();  // MM/dd/yyyy HH:mm:ss, decimal point
    static const Culture& EnUS();       // M/d/yyyy h:mm:ss tt, decimal point
    static const Culture& RuRU();       // dd.MM.yyyy H:mm:ss, decimal comma
    // "en-US", "ru-RU", or "" / "invariant"; nullptr for a culture we do not ship.
    static const Culture* Find(std::string_view name);

    // The culture everything defaults to. Invariant until the front end chooses one.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    // From a POSIX locale name such as "ru_RU.UTF-8": ru* -> ru-RU, en* -> en-US, else invariant.
    static const Culture& FromLocaleName(std::string_view locale);
    // The first of LC_ALL, LC_TIME, LANG that is set and not empty, as FromLocaleName.
    static const Culture& FromEnvironment();

    const std::string& Name() const { return name_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    const std::string& NegativeSign() const { return negativeSign_; }
    const std::string& PositiveSign() const { return positiveSign_; }
    const std::string& GeneralDateTimePattern() const { return generalPattern_; }
    const std::string& AmDesignator() const { return amDesignator_; }
    const std::string& PmDesignator() const { return pmDesignator_; }

    // Up to 7 significant digits without trailing zeros, so a float that was meant as 2.5 reads
    // "2.5" even when the arithmetic left it at 2.4999998; "3", "2,5" under a decimal comma.
    static std::string FormatFloatGeneral(float value, const Culture& culture = Current());

    // Optional white space, an optional leading sign of the culture, decimal digits, optional
    // white space; anything else fails.
    static std::optional<IntegerText> ParseIntegerText(std::string_view text,
                                                       const Culture& culture = Current());
    static std::optional<int64_t> ParseInt64(std::string_view text,
                                             const Culture& culture = Current());
    static std::optional<int> ParseInt(std::string_view text, const Culture& culture = Current());

  private:
    std::string name_;
    std::string decimalSeparator_;
    std::string negativeSign_;
    std::string positiveSign_;
    std::string generalPattern_;
    std::string amDesignator_;
    std::string pmDesignator_;
};

}  // namespace eng
