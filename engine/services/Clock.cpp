/*
 * Answers time questions from two replaceable, process-wide parts: a clock source for UTC and a
 * time zone for local time. Both are created on first use as the system's own, and passing null to
 * a setter brings that default back.
 */
#include "engine/services/Clock.h"

#include "engine/services/ManualClock.h"
#include "engine/services/SystemClockSource.h"
#include "engine/services/SystemTimeZone.h"

namespace eng {

namespace {

// Read on the main thread only, like the rest of the frame state.
std::unique_ptr<IClockSource>& Source() {
    static std::unique_ptr<IClockSource> source = std::make_unique<SystemClockSource>();
    return source;
}

std::unique_ptr<TimeZone>& ZoneSlot() {
    static std::unique_ptr<TimeZone> zone = std::make_unique<SystemTimeZone>();
    return zone;
}

}  // namespace

// The kind is stamped here, so callers get a UTC value whatever kind the source put on it.
DateTime Clock::UtcNow() { return Source()->UtcNow().WithKind(DateTimeKind::Utc); }

DateTime Clock::Now() { return UtcNow().ToLocalTime(Zone()); }

const TimeZone& Clock::Zone() { return *ZoneSlot(); }

void Clock::Set(std::unique_ptr<IClockSource> source) {
    Source() = source ? std::move(source) : std::make_unique<SystemClockSource>();
}

void Clock::SetZone(std::unique_ptr<TimeZone> zone) {
    ZoneSlot() = zone ? std::move(zone) : std::make_unique<SystemTimeZone>();
}

// The clock slot owns the object; the returned reference is valid until Set, UseManual or Reset
// replaces the source.
ManualClock& Clock::UseManual(DateTime startUtc) {
    auto manual = std::make_unique<ManualClock>(startUtc);
    ManualClock& ref = *manual;
    Source() = std::move(manual);
    return ref;
}

ManualClock* Clock::Manual() { return dynamic_cast<ManualClock*>(Source().get()); }

void Clock::Reset() {
    Set(nullptr);
    SetZone(nullptr);
}

}  // namespace eng
