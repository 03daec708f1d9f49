#pragma once
// The machine's own zone, as the C library knows it (TZ, /etc/localtime).
#include "engine/text/TimeZone.h"

namespace eng {

class SystemTimeZone final : public TimeZone {
  public:
    SystemTimeZone();
    std::string Name() const override;
    TimeSpan UtcOffset(int64_t utcTicks) const override;
};

}  // namespace eng
