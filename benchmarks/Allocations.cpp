#include "Allocations.h"

#include "engine/core/Blocks.h"
#include "support/alloc/NewCount.h"

namespace kova {

namespace {
/// Records that the engine makes in blocks of its own count as much as any other.
std::size_t Allocations() { return NewCount() + Blocks::taken(); }
}  // namespace

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(Allocations()) {}

AllocationCounter::~AllocationCounter() {
    const auto count = double(Allocations() - before_);
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace kova
