#include "engine/text/TimeZone.h"

#include "engine/text/DateTime.h"
#include "engine/text/SystemTimeZone.h"

namespace eng {

namespace {

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Read on the main thread only, like the rest of the frame state.
std::unique_ptr<TimeZone>& LocalSlot() {
    static std::unique_ptr<TimeZone> zone = std::make_unique<SystemTimeZone>();
    return zone;
}

}  // namespace

const TimeZone& TimeZone::Local() { return *LocalSlot(); }

void TimeZone::SetLocal(std::unique_ptr<TimeZone> zone) {
    LocalSlot() = zone ? std::move(zone) : std::make_unique<SystemTimeZone>();
}

int64_t TimeZone::UtcToLocal(int64_t utcTicks) const {
    utcTicks = ClampTicks(utcTicks);
    return ClampTicks(utcTicks + UtcOffset(utcTicks).Ticks());
}

int64_t TimeZone::LocalToUtc(int64_t localTicks) const {
    localTicks = ClampTicks(localTicks);
    // Zones change their offset at most a few times a year, so the offsets a day before and a
    // day after are the only ones this local time can be under.
    const int64_t before = UtcOffset(ClampTicks(localTicks - TimeSpan::TicksPerDay)).Ticks();
    const int64_t after = UtcOffset(ClampTicks(localTicks + TimeSpan::TicksPerDay)).Ticks();
    const int64_t utcBefore = ClampTicks(localTicks - before);
    const int64_t utcAfter = ClampTicks(localTicks - after);
    const bool beforeFits = UtcOffset(utcBefore).Ticks() == before;
    const bool afterFits = UtcOffset(utcAfter).Ticks() == after;
    if (beforeFits && afterFits) return before <= after ? utcBefore : utcAfter;
    if (afterFits) return utcAfter;
    return utcBefore;  // fits the earlier offset, or falls into the gap of a spring change
}

}  // namespace eng
