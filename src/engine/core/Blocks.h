#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace kova {

/// Memory for records that the engine makes by the thousand and walks in the order it made them, such as the physics
/// system's proxies. Blocks of one size lie side by side in runs, in the order they were made, where the general heap
/// would scatter them among everything else made at the same time; a pass over a crowd then reads memory straight on.
/// Blocks of a size that is a multiple of 64 start on a cache line. Freed blocks are kept for the next of their size.
/// Main thread only, as objects are.
class Blocks {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;

    /// How many blocks have been taken so far, which the benchmarks' counts of allocations add in.
    static std::uint64_t taken() { return taken_; }

private:
    static inline std::uint64_t taken_ = 0;
};

/// Derive from this to have a class's objects made in `Blocks`. Alignments up to a cache line are kept.
struct InBlocks {
    static void* operator new(std::size_t size) { return Blocks::Take(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return Blocks::Take(Aligned(size, alignment));
    }
    static void operator delete(void* block, std::size_t size) noexcept { Blocks::Give(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        Blocks::Give(block, Aligned(size, alignment));
    }

private:
    static std::size_t Aligned(std::size_t size, std::align_val_t alignment) {
        const auto by = std::size_t(alignment);
        return (size + by - 1) / by * by;
    }
};

}  // namespace kova
