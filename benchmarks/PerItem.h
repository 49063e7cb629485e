#pragma once

#include <benchmark/benchmark.h>

namespace kova {

/// The time of one iteration shared out among `count` items, for curves whose cost per item should stay flat.
inline benchmark::Counter PerItem(int count) {
    return benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace kova
