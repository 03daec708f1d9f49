#pragma once
// A zone with European summer time: the base offset in winter, one hour more from the last
// Sunday of March 01:00 UTC to the last Sunday of October 01:00 UTC. Lets tests cross a clock
// change without depending on the machine's zone database.
#include "engine/text/TimeZone.h"

namespace eng {

class EuropeanSummerTimeZone final : public TimeZone {
  public:
    explicit EuropeanSummerTimeZone(int baseOffsetMinutes = 60)
        : baseOffsetMinutes_(baseOffsetMinutes) {}

    std::string Name() const override;
    TimeSpan UtcOffset(int64_t utcTicks) const override;
    bool IsSummerTime(int64_t utcTicks) const;
    // The UTC instants of the two changes in `year`.
    static int64_t SummerStartUtc(int year);
    static int64_t SummerEndUtc(int year);

  private:
    int baseOffsetMinutes_;
};

}  // namespace eng
