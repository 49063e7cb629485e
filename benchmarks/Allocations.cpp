#include "Allocations.h"

#include <cstdlib>
#include <new>

#include "engine/core/Blocks.h"

namespace {
thread_local std::size_t allocations = 0;
}

// The sanitizers bring an allocator of their own, and then nothing is counted.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace kova {

namespace {
/// Records that the engine makes in blocks of its own count as much as any other.
std::size_t Allocations() { return allocations + Blocks::taken(); }
}  // namespace

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(Allocations()) {}

AllocationCounter::~AllocationCounter() {
    const auto count = double(Allocations() - before_);
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace kova
