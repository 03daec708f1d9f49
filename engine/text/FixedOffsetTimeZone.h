#pragma once
// A zone with one offset all year round: UTC itself, or a fixed local zone for tests.
#include "engine/text/TimeZone.h"

namespace eng {

class FixedOffsetTimeZone final : public TimeZone {
  public:
    explicit FixedOffsetTimeZone(int offsetMinutes) : offsetMinutes_(offsetMinutes) {}

    std::string Name() const override;  // "UTC", "UTC+03:00", "UTC-05:30"
    TimeSpan UtcOffset(int64_t) const override {
        return TimeSpan(offsetMinutes_ * TimeSpan::TicksPerMinute);
    }
    int64_t LocalToUtc(int64_t localTicks) const override;

  private:
    int offsetMinutes_;
};

}  // namespace eng
