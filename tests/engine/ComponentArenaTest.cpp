#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/ComponentArena.h"

using eng::ComponentArena;

namespace {

struct Block {
    unsigned char* at;
    std::size_t size;
    unsigned char fill;
};

// Every size a component can have, each size class from its very first use: blocks are whole,
// never overlap, keep what was written into them, and a freed block serves the next request of
// its class.
TEST(ComponentArena, EverySizeClassHandsOutWholeSeparateBlocksAndReusesFreedOnes) {
    std::vector<Block> blocks;
    for (std::size_t size = 1; size <= 1100; size += 5)
        for (int copy = 0; copy < 3; ++copy) {
            auto* p = static_cast<unsigned char*>(ComponentArena::Allocate(size));
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
            const auto fill = static_cast<unsigned char>(blocks.size() * 31 + 7);
            std::memset(p, fill, size);
            blocks.push_back({p, size, fill});
        }
    std::map<std::uintptr_t, std::size_t> spans;
    for (const Block& b : blocks) spans[reinterpret_cast<std::uintptr_t>(b.at)] = b.size;
    ASSERT_EQ(spans.size(), blocks.size());
    for (auto it = spans.begin(); std::next(it) != spans.end(); ++it)
        ASSERT_LE(it->first + it->second, std::next(it)->first) << "blocks overlap";
    for (const Block& b : blocks)
        for (std::size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.at[i], b.fill) << b.size;

    const Block& middle = blocks[blocks.size() / 2];
    ComponentArena::Free(middle.at, middle.size);
    void* again = ComponentArena::Allocate(middle.size);
    if (ComponentArena::Pooled()) {
        EXPECT_EQ(again, middle.at);
    }
    blocks[blocks.size() / 2].at = static_cast<unsigned char*>(again);
    for (const Block& b : blocks) ComponentArena::Free(b.at, b.size);
}

}  // namespace
