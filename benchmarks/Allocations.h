#pragma once

#include <benchmark/benchmark.h>

namespace kova {

/// Counts this thread's calls of `new` while it lives, and reports them per iteration as the counter "allocations".
/// Make one just before the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::size_t before_;
};

}  // namespace kova
