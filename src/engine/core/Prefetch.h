#pragma once

#include <cstddef>

namespace kova {

/// Asks the processor to bring `size` bytes from `start` into the cache, without waiting for them: for records that
/// a pass will reach a few turns later, which lie all over the heap.
inline void Prefetch(const void* start, std::size_t size) {
    constexpr std::size_t kLine = 64;
    if (!start || size == 0) return;
    const auto* bytes = static_cast<const char*>(start);
    for (std::size_t at = 0; at < size; at += kLine) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + size - 1);
}

}  // namespace kova
