#pragma once
// Memory for components, kept by size class so that behaviours of one type sit side by side and
// the per-frame dispatch walks memory in order instead of jumping across the heap. Main thread
// only, like every component. Sanitizer builds use the ordinary heap so that use-after-free
// stays visible.
#include <cstddef>

namespace eng {

class ComponentArena {
  public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;
    // False in AddressSanitizer builds, where every component comes from the ordinary heap.
    static bool Pooled();
};

}  // namespace eng
