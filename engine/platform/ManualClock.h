#pragma once
// A wall clock that moves only when told: tests set it, and the headless front end advances it
// with each frame's step so that game time and wall time move together.
#include "engine/platform/IClockSource.h"

namespace eng {

class ManualClock final : public IClockSource {
  public:
    explicit ManualClock(DateTime startUtc = DateTime::FromParts(2026, 1, 1, 0, 0, 0,
                                                                 DateTimeKind::Utc));

    DateTime UtcNow() override;
    // A Local time is converted through TimeZone::Local(); Utc and Unspecified are taken as UTC.
    void Set(DateTime time);
    // Steps are summed in seconds and rounded to ticks only when read, so 60 steps of 1/60 s
    // make exactly one second. A NaN or infinite step is ignored.
    void Advance(double seconds);
    void Advance(TimeSpan span);

  private:
    int64_t baseTicks_ = 0;       // at the last Set, plus whole spans
    double advancedSeconds_ = 0;  // the frame steps since then
};

}  // namespace eng
