#pragma once
// The one wall clock of the game: UTC now and local now (through the local zone). Tests and the
// headless front end put in a ManualClock and a fixed zone; Reset goes back to the machine's own.
#include <memory>

#include "engine/platform/IClockSource.h"
#include "engine/text/DateTime.h"

namespace eng {

class ManualClock;

class Clock {
  public:
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local, through TimeZone::Local()

    // nullptr puts back the system clock.
    static void Set(std::unique_ptr<IClockSource> source);
    // Installs a ManualClock starting at `startUtc` and returns it for stepping.
    static ManualClock& UseManual(DateTime startUtc);
    // The installed source when it is a ManualClock, else nullptr.
    static ManualClock* Manual();
    // The system clock and the system zone again.
    static void Reset();
};

}  // namespace eng
