#pragma once
// Where a drawing sits in the frame: sorting layer, then order in layer, then hierarchy. A larger
// key is drawn later, in front; collider picking compares the same keys.
#include <compare>

namespace eng {

struct SortingKey {
    int layer = 0;
    int order = 0;
    int hierarchy = 0;
    friend auto operator<=>(const SortingKey&, const SortingKey&) = default;
};

}  // namespace eng
