#include "engine/text/SystemTimeZone.h"

#include <ctime>
#include <mutex>

#include "engine/text/DateTime.h"

namespace eng {

namespace {

// localtime_r need not read TZ itself; tzset does, once, before any thread asks.
void EnsureTzset() {
    static std::once_flag once;
    std::call_once(once, [] { tzset(); });
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

SystemTimeZone::SystemTimeZone() { EnsureTzset(); }

std::string SystemTimeZone::Name() const {
    std::tm tm{};
    const std::time_t now = std::time(nullptr);
    if (localtime_r(&now, &tm) == nullptr || tm.tm_zone == nullptr) return "system";
    return tm.tm_zone;
}

TimeSpan SystemTimeZone::UtcOffset(int64_t utcTicks) const {
    EnsureTzset();
    const std::time_t t = static_cast<std::time_t>(
        FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // localtime_r (unlike localtime) writes only into our tm, so threads do not share a buffer.
    if (localtime_r(&t, &tm) == nullptr) return TimeSpan::Zero();
    return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace eng
