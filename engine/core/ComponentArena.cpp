#include "engine/core/ComponentArena.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace eng {

namespace {

// GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define RESTAURANT_ARENA_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESTAURANT_ARENA_ON_HEAP 1
#endif
#endif
#ifdef RESTAURANT_ARENA_ON_HEAP
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
};

SizeClass g_classes[kClasses];
std::vector<void*>* g_chunks =
    nullptr;  // never freed: components may outlive static teardown order

void* Carve(SizeClass& c, std::size_t bytes) {
    if (c.free) {
        FreeNode* n = c.free;
        c.free = n->next;
        return n;
    }
    // Compared as the room left: a size class's first use has no chunk, and a null cursor
    // moved by any amount is undefined.
    if (static_cast<std::size_t>(c.end - c.cursor) < bytes) {
        std::size_t chunk = bytes > kChunkBytes / 8 ? bytes * 8 : kChunkBytes;
        void* mem = std::malloc(chunk);
        if (!mem) throw std::bad_alloc();
        if (!g_chunks) g_chunks = new std::vector<void*>();
        g_chunks->push_back(mem);
        c.cursor = static_cast<char*>(mem);
        c.end = c.cursor + chunk;
    }
    void* p = c.cursor;
    c.cursor += bytes;
    return p;
}

}  // namespace

void* ComponentArena::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kMaxPooled) return ::operator new(size);
    std::size_t cls = (size + kGranule - 1) / kGranule;
    return Carve(g_classes[cls - 1], cls * kGranule);
}

bool ComponentArena::Pooled() { return kPooled; }

void ComponentArena::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size == 0 || size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    std::size_t cls = (size + kGranule - 1) / kGranule;
    auto* n = static_cast<FreeNode*>(p);
    n->next = g_classes[cls - 1].free;
    g_classes[cls - 1].free = n;
}

}  // namespace eng
