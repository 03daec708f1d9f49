#pragma once
// A local time zone: the offset from UTC at each instant, and the conversions both ways that
// local date-times (time away, notification times) go through.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/TimeSpan.h"

namespace eng {

class TimeZone {
  public:
    virtual ~TimeZone() = default;

    virtual std::string Name() const = 0;
    // Local time minus UTC at the UTC instant `utcTicks`.
    virtual TimeSpan UtcOffset(int64_t utcTicks) const = 0;

    // Both stay inside the calendar's range.
    int64_t UtcToLocal(int64_t utcTicks) const;
    // A local time that occurs twice (clocks set back) is read as standard time, the smaller
    // offset; one that never occurs (clocks set forward) is shifted by the offset in force
    // before the change, so it lands just after it.
    virtual int64_t LocalToUtc(int64_t localTicks) const;

    // The device's zone, which local date-times go through; tests and the headless front end
    // put in a fixed one. nullptr puts back the machine's own.
    static const TimeZone& Local();
    static void SetLocal(std::unique_ptr<TimeZone> zone);
};

}  // namespace eng
