/*
 * Times whole engine frames while a volley of a given number of shots is kept up, and reports the
 * cost per shot too. Refilling the gun is part of the timed work.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "PerItem.h"
#include "engine/Engine.h"
#include "support/game/Volley.h"

namespace kova {
namespace {

// At 60 frames a second this is 20 seconds of game time, run before allocations are counted.
constexpr int kWarmUpFrames = 1200;

/// Whole frames of a volley, the gun refilled before each.
void FireShots(benchmark::State& state, int shots) {
    const Engine engine({.pack = Engine::ShippedPack()});
    Volley volley(shots);

    const auto runFrame = [&] {
        volley.Refill();
        Engine::RunFrame(1.0 / 60);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
    state.counters["per_shot"] = PerItem(shots);
}

void Shots200(benchmark::State& state) { FireShots(state, 200); }
void ShotsScaling(benchmark::State& state) { FireShots(state, int(state.range())); }

BENCHMARK(Shots200)->Unit(benchmark::kMicrosecond);
// The count doubles at each step, so a level `per_shot` means that the cost grows in proportion to
// the shots.
BENCHMARK(ShotsScaling)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
