/*
 * Routes time queries through one replaceable source held in a function-local static: UTC comes
 * straight from it, and local time is that same UTC value converted through the local zone.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/ManualClock.h"
#include "engine/platform/SystemClockSource.h"
#include "engine/text/TimeZone.h"

namespace eng {

namespace {

// Read on the main thread only, like the rest of the frame state.
std::unique_ptr<IClockSource>& Source() {
    static std::unique_ptr<IClockSource> source = std::make_unique<SystemClockSource>();
    return source;
}

}  // namespace

DateTime Clock::UtcNow() { return Source()->UtcNow().WithKind(DateTimeKind::Utc); }

DateTime Clock::Now() { return UtcNow().ToLocalTime(TimeZone::Local()); }

void Clock::Set(std::unique_ptr<IClockSource> source) {
    Source() = source ? std::move(source) : std::make_unique<SystemClockSource>();
}

ManualClock& Clock::UseManual(DateTime startUtc) {
    auto manual = std::make_unique<ManualClock>(startUtc);
    // Taken before the move empties `manual`; the object itself stays where it is on the heap. The
    // reference dangles once another source is installed.
    ManualClock& ref = *manual;
    Source() = std::move(manual);
    return ref;
}

ManualClock* Clock::Manual() { return dynamic_cast<ManualClock*>(Source().get()); }

void Clock::Reset() {
    Set(nullptr);
    TimeZone::SetLocal(nullptr);
}

}  // namespace eng
