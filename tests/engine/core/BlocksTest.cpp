/*
 * Checks the block allocator directly through Take and Give, and through classes that derive from
 * InBlocks. Sizes above and below a cache line are tried for alignment, overlap, counting and
 * reuse. A block goes back with a size, which the caller has to remember.
 */
#include "engine/core/Blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kova {
namespace {

struct alignas(64) Lined : InBlocks {
    char bytes[704];
};

struct Small : InBlocks {
    char bytes[72];
};

TEST(Blocks, KeepsAlignmentAndHandsBackWhatWasGiven) {
    struct Case {
        std::size_t size;
        std::size_t alignment;
    };
    for (const auto [size, alignment] : {Case{8, 16}, Case{72, 16}, Case{704, 64}, Case{5000, 64}}) {
        SCOPED_TRACE(size);
        std::vector<void*> taken;
        for (int i = 0; i < 300; ++i) {
            void* block = Blocks::Take(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
            // memset keeps the low byte of i, so block 299 is filled with 43; the check below
            // casts i the same way.
            std::memset(block, i, size);
            taken.push_back(block);
        }
        // Neighbours never overlap: each still holds what was written into it.
        for (int i = 0; i < 300; ++i) EXPECT_EQ(static_cast<unsigned char*>(taken[i])[size - 1], (unsigned char)i);
        for (void* block : taken) Blocks::Give(block, size);
    }
}

TEST(Blocks, ClassesMadeInThemAreAlignedAndCounted) {
    const std::uint64_t before = Blocks::taken();
    std::vector<std::unique_ptr<Lined>> lined;
    for (int i = 0; i < 100; ++i) lined.push_back(std::make_unique<Lined>());
    for (const auto& each : lined) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(each.get()) % 64, 0u);
    const auto small = std::make_unique<Small>();
    // One hundred Lined and one Small; the vector's own storage does not count.
    EXPECT_EQ(Blocks::taken() - before, 101u);
}

#if !__has_feature(address_sanitizer)
TEST(Blocks, ReusesAFreedBlockOfTheSameSize) {
    void* first = Blocks::Take(96);
    Blocks::Give(first, 96);
    // A request for 90 bytes is served by the freed block of 96, so nearby sizes share blocks.
    EXPECT_EQ(Blocks::Take(90), first);
    Blocks::Give(first, 96);
}
#endif

}  // namespace
}  // namespace kova
