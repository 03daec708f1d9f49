#pragma once
// Where the wall clock's UTC time comes from: the system, or a manual clock in tests and
// headless runs.
#include "engine/text/DateTime.h"

namespace eng {

class IClockSource {
  public:
    virtual ~IClockSource() = default;
    virtual DateTime UtcNow() = 0;  // kind Utc
};

}  // namespace eng
