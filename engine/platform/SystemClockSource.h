#pragma once
// The machine's real-time clock.
#include "engine/platform/IClockSource.h"

namespace eng {

class SystemClockSource final : public IClockSource {
  public:
    DateTime UtcNow() override;
};

}  // namespace eng
