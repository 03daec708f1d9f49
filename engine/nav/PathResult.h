#pragma once
// The answer to one path request: either an error with its reason, or the waypoints (world
// points in walking order, the first one where the walker stands).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct PathResult {
    uint64_t requestId = 0;
    bool error = false;
    std::string errorText;
    std::vector<Vec3> waypoints;
};

}  // namespace eng
