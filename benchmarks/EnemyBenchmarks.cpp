/*
 * Times whole frames of a crowded fight, at one fixed size and over a range of sizes. Both go
 * through one function, which mounts the test pack, builds the crowd and runs it for 600 frames
 * before counting and timing start.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "PerItem.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "support/game/EnemyCrowd.h"

namespace kova {
namespace {

constexpr int kWarmUpFrames = 600;

/// Whole frames, with the HUD, of a crowd of alert enemies of every family.
void Fight(benchmark::State& state, int count) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-enemies";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    EnemyCrowd crowd(count);
    for (int i = 0; i < kWarmUpFrames; ++i) crowd.RunFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) crowd.RunFrame();
    // Stays level while the cost is proportional to the crowd: 600 µs for 60 enemies and 2400 µs
    // for 240 both give 10 µs.
    state.counters["per_enemy"] = PerItem(count);
}

void Enemies60(benchmark::State& state) { Fight(state, 60); }
void EnemiesScaling(benchmark::State& state) { Fight(state, int(state.range())); }

BENCHMARK(Enemies60)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnemiesScaling)->Arg(15)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
