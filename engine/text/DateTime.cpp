/*
 * Converts between a 64-bit tick count, which is 0 at the start of 0001-01-01, and calendar
 * fields, zones and text. Fields go in through TryFromParts, which checks their ranges and serves
 * both parsers; the getters work them out again from the ticks. One tokenizer cuts a culture's
 * pattern into pieces for both writing and reading, so the two follow the same layout. Parsing
 * tries the ISO form first and the culture's pattern second, and its results are UTC. The Add
 * methods meet in AddTicks, which saturates.
 */
#include "engine/text/DateTime.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/text/TimeZone.h"

namespace eng {

namespace {

// Days between tick zero, 0001-01-01, and the 1970 origin of the day numbers below.
constexpr int64_t kDaysFrom0001To1970 = 719'162;

struct Civil {
    int year;
    int month;
    int day;
};

// Day numbers of the proleptic Gregorian calendar, counted from 1970-01-01.
int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end, where it shifts no other month.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Integer division rounds toward zero, so negative years
    // are shifted first to round down.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before a month: 0, 31, 61, 92
    // and so on.
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. For 1970-01-01 itself: era 4, yoe 369,
    // doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    return int64_t{era} * 146'097 + doe - 719'468;
}

// The inverse of DaysFromCivil, with the same March-based years and eras.
Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int doe = static_cast<int>(z - era * 146'097);
    // Takes out the leap days before dividing. The last term serves the era's final day: doe
    // 146096 gives 145999 / 365 = 399, where without it the year would come out as 400.
    const int yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: doy 60 gives mp 1 and day 60 - 31 + 1 = 30, which is 30 April.
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    // Overflow needs two operands of the same sign, so the sign of b tells which end was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

int64_t RoundedTicks(double value, double ticksPerUnit) {
    const double t = std::round(value * ticksPerUnit);
    // NaN becomes a zero step, so the time stays as it was. The clamps come before the cast
    // because converting a double outside the int64_t range is undefined.
    if (std::isnan(t)) return 0;
    if (t >= 9.2e18) return INT64_MAX;  // beyond any calendar date anyway
    if (t <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(t);
}

// ---- general date-time patterns ----

struct Token {
    char field = 0;  // 0 for literal text
    int count = 0;
    std::string literal;
};

bool IsField(char c) {
    switch (c) {
        case 'd':
        case 'M':
        case 'y':
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 't':
            return true;
        default:
            return false;
    }
}

// Splits a pattern into runs of one field letter and the literal text between them: M/d/yyyy
// becomes M, "/", d, "/", yyyy. Field letters meant as text have to be quoted or escaped.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto literal = [&](char c) {
        if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
        tokens.back().literal += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsField(c)) {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            tokens.push_back({c, static_cast<int>(j - i), {}});
            i = j;
        } else if (c == '\'') {
            for (++i; i < pattern.size() && pattern[i] != '\''; ++i) literal(pattern[i]);
            ++i;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // A backslash makes the next character literal, even a field letter; as the pattern's
            // last character it stands for itself.
            literal(pattern[i + 1]);
            i += 2;
        } else {
            literal(c);
            ++i;
        }
    }
    return tokens;
}

void AppendNumber(std::string& out, int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    // An empty prefix never matches, so a culture that leaves one designator empty does not have
    // it found in every text.
    if (prefix.empty() || s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != Lower(prefix[i])) return false;
    return true;
}

// Reads between minDigits and maxDigits digits; false when fewer are there.
bool ReadNumber(std::string_view s, size_t& pos, int minDigits, int maxDigits, int& value) {
    // Digits past maxDigits stay for the caller's next step. On failure pos may already have
    // moved, so the callers here give up rather than retry.
    int n = 0;
    value = 0;
    while (n < maxDigits && pos < s.size() && IsDigit(s[pos])) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++n;
    }
    return n >= minDigits;
}

bool ReadChar(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<DateTime> ParseWithPattern(std::string_view s, const Culture& culture) {
    // -1 marks a date part the pattern never set, which fails at the end; a missing time part
    // counts as 0.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    bool twelveHour = false, pm = false;
    size_t pos = 0;
    for (const Token& t : Tokenize(culture.GeneralDateTimePattern())) {
        switch (t.field) {
            case 0:
                for (char c : t.literal) {
                    if (c == ' ') {
                        // One space in the pattern takes any run of white space.
                        if (pos >= s.size() || !IsWhite(s[pos])) return std::nullopt;
                        while (pos < s.size() && IsWhite(s[pos])) ++pos;
                    } else if (!ReadChar(s, pos, c)) {
                        return std::nullopt;
                    }
                }
                break;
            case 'y':
                if (t.count <= 2) {
                    if (!ReadNumber(s, pos, 1, 2, year)) return std::nullopt;
                    // Two-digit years fall in 1950 to 2049: 49 gives 2049 and 50 gives 1950.
                    year += year <= 49 ? 2000 : 1900;
                } else if (!ReadNumber(s, pos, t.count, t.count, year)) {
                    return std::nullopt;
                }
                break;
            case 'd':
                // One or two digits are taken whatever the pattern's padding, so both 5/1/2026 and
                // 05/01/2026 read under M/d/yyyy.
                if (!ReadNumber(s, pos, 1, 2, day)) return std::nullopt;
                break;
            case 'M':
                if (!ReadNumber(s, pos, 1, 2, month)) return std::nullopt;
                break;
            case 'h':
                twelveHour = true;
                [[fallthrough]];
            case 'H':
                if (!ReadNumber(s, pos, 1, 2, hour)) return std::nullopt;
                break;
            case 'm':
                if (!ReadNumber(s, pos, 1, 2, minute)) return std::nullopt;
                break;
            case 's':
                if (!ReadNumber(s, pos, 1, 2, second)) return std::nullopt;
                break;
            case 't': {
                const std::string_view rest = s.substr(pos);
                const std::string& am = culture.AmDesignator();
                const std::string& pmText = culture.PmDesignator();
                if (am.empty() && pmText.empty()) break;  // the culture writes no designator
                const std::string_view amTok =
                    std::string_view(am).substr(0, t.count == 1 ? 1 : am.size());
                const std::string_view pmTok =
                    std::string_view(pmText).substr(0, t.count == 1 ? 1 : pmText.size());
                if (StartsWithNoCase(rest, amTok)) {
                    pos += amTok.size();
                } else if (StartsWithNoCase(rest, pmTok)) {
                    pos += pmTok.size();
                    pm = true;
                } else {
                    return std::nullopt;
                }
                break;
            }
        }
    }
    if (pos != s.size() || year < 0 || month < 0 || day < 0) return std::nullopt;
    if (twelveHour) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // The pattern fields carry no zone, so the clock values are taken as UTC without a shift.
    return DateTime::TryFromParts(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// Reads yyyy-MM-dd, alone or followed by T or a space and a time of at least hours and minutes.
// Seconds, a fraction and a zone are optional; no zone means UTC.
std::optional<DateTime> ParseIso(std::string_view s) {
    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(s, pos, 4, 4, year) || !ReadChar(s, pos, '-') ||
        !ReadNumber(s, pos, 2, 2, month) || !ReadChar(s, pos, '-') ||
        !ReadNumber(s, pos, 2, 2, day))
        return std::nullopt;
    int64_t fraction = 0;
    int64_t offsetTicks = 0;
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadNumber(s, pos, 2, 2, hour) || !ReadChar(s, pos, ':') ||
            !ReadNumber(s, pos, 2, 2, minute))
            return std::nullopt;
        if (ReadChar(s, pos, ':')) {
            if (!ReadNumber(s, pos, 2, 2, second)) return std::nullopt;
            if (ReadChar(s, pos, '.') || ReadChar(s, pos, ',')) {
                // Ticks keep seven decimals; further digits are read and dropped.
                int digits = 0;
                while (pos < s.size() && IsDigit(s[pos])) {
                    if (digits < 7) fraction = fraction * 10 + (s[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0 || digits > 16) return std::nullopt;
                // Scales short fractions up to ticks: .25 reads as 25 and becomes 2500000.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        if (ReadChar(s, pos, 'Z') || ReadChar(s, pos, 'z')) {
            offsetTicks = 0;
        } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
            const bool negative = s[pos] == '-';
            ++pos;
            int oh, om = 0;
            if (!ReadNumber(s, pos, 2, 2, oh)) return std::nullopt;
            if (ReadChar(s, pos, ':')) {
                if (!ReadNumber(s, pos, 2, 2, om)) return std::nullopt;
            } else if (pos < s.size() && !ReadNumber(s, pos, 2, 2, om)) {
                return std::nullopt;
            }
            if (om > 59 || oh * 60 + om > 14 * 60) return std::nullopt;
            offsetTicks =
                (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
        }
        if (pos != s.size()) return std::nullopt;
    }
    const auto local =
        DateTime::TryFromParts(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    if (!local) return std::nullopt;
    // UTC is local time less the offset: 12:00+03:00 becomes 09:00. The range is checked again
    // because the shift can leave the calendar, as 0001-01-01T00:00+01:00 does.
    const int64_t utc = local->Ticks() + fraction - offsetTicks;
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc);
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gives 0 days, which keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute,
                                               int second, int millisecond, DateTimeKind kind) {
    // The day limit depends on the year, so 29 February passes in 2024 and fails in 2026. Hour 24
    // and second 60 are refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    const int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

// A bad date is logged and comes back as the kind's minimum value; callers that must notice the
// failure need TryFromParts.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    if (auto dt = TryFromParts(year, month, day, hour, minute, second, 0, kind)) return *dt;
    char buf[96];
    std::snprintf(buf, sizeof buf, "DateTime: no such date %d-%d-%d %d:%d:%d", year, month, day,
                  hour, minute, second);
    Debug::LogError(buf);
    return MinValue(kind);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}
// Sunday is 0. 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
// The other Add methods end here, so they share the saturation and keep the kind.
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks), kind_);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(RoundedTicks(ms, static_cast<double>(TimeSpan::TicksPerMillisecond)));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RoundedTicks(seconds, static_cast<double>(TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(RoundedTicks(minutes, static_cast<double>(TimeSpan::TicksPerMinute)));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(RoundedTicks(hours, static_cast<double>(TimeSpan::TicksPerHour)));
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(RoundedTicks(days, static_cast<double>(TimeSpan::TicksPerDay)));
}

DateTime DateTime::ToLocalTime() const { return ToLocalTime(TimeZone::Local()); }
DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    // A local time is returned unchanged, so a repeated call shifts nothing; any other kind is
    // read as UTC.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(zone.UtcToLocal(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const { return ToUniversalTime(TimeZone::Local()); }
DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    // Mirrors ToLocalTime: any kind but Utc is read as local time in the zone.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(zone.LocalToUtc(ticks_), DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString(Culture::Current()); }

// Writes the ticks as they stand, with no zone conversion, and drops what is below a second.
// 2026-05-01 12:00 gives 5/1/2026 12:00:00 PM under en-US and 01.05.2026 12:00:00 under ru-RU.
std::string DateTime::ToString(const Culture& culture) const {
    const Civil c = CivilOf(ticks_);
    const int hour = Hour();
    std::string out;
    for (const Token& t : Tokenize(culture.GeneralDateTimePattern())) {
        const int width = t.count >= 2 ? 2 : 1;
        switch (t.field) {
            case 0:
                out += t.literal;
                break;
            case 'y':
                if (t.count <= 2)
                    AppendNumber(out, c.year % 100, t.count);
                else
                    AppendNumber(out, c.year, t.count);
                break;
            case 'd':
                AppendNumber(out, c.day, width);
                break;
            case 'M':
                AppendNumber(out, c.month, width);
                break;
            case 'h':
                // The 12-hour clock has no 0: hours 0 and 12 show as 12, and 13 shows as 1.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, width);
                break;
            case 'H':
                AppendNumber(out, hour, width);
                break;
            case 'm':
                AppendNumber(out, Minute(), width);
                break;
            case 's':
                AppendNumber(out, Second(), width);
                break;
            case 't': {
                const std::string& d = hour < 12 ? culture.AmDesignator() : culture.PmDesignator();
                out += t.count == 1 ? d.substr(0, 1) : d;
                break;
            }
        }
    }
    return out;
}

std::string DateTime::ToIsoString() const { return ToIsoString(TimeZone::Local()); }

// Writes seven decimals, so no tick is lost and TryParse reads the same instant back from a Utc
// value.
std::string DateTime::ToIsoString(const TimeZone& zone) const {
    const Civil c = CivilOf(ticks_);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month,
                          c.day, Hour(), Minute(), Second(),
                          static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    // A kind that is neither Utc nor Local gets no suffix, and TryParse would then read the text
    // as UTC.
    if (kind_ == DateTimeKind::Utc) {
        std::snprintf(buf + n, sizeof buf - n, "Z");
    } else if (kind_ == DateTimeKind::Local) {
        const int64_t offset = ticks_ - zone.LocalToUtc(ticks_);
        const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        std::snprintf(buf + n, sizeof buf - n, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    }
    return buf;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    if (text.empty() || text.size() > 128) return std::nullopt;
    // ISO needs four digits and a dash at the start, which none of the built-in patterns accept,
    // so trying it first cannot misread their text.
    if (auto iso = ParseIso(text)) return iso;
    return ParseWithPattern(text, culture);
}

}  // namespace eng
