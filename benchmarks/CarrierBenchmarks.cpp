/*
 * Times frames in which two hundred crates ride on turntables, after an untimed run-up.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"

namespace kova {
namespace {

/// Whole frames of fifty turntables that each carry four crates round.
void Passengers200(benchmark::State& state) {
    const Engine engine({.pack = Engine::ShippedPack()});
    for (int table = 0; table < 50; ++table) {
        // Tables stand 8 apart and crates 1.8 from a table's middle, so crate centres of
        // neighbouring tables stay at least 4.4 apart.
        const Vec3 middle = kRight * (8.f * float(table));
        Instantiate(LoadTemplate("Kit/Turntable"), middle);
        for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
            Instantiate(LoadTemplate("Kit/Crate"), middle + Euler(0, yaw, 0) * Vec3(0, 0.6f, 1.8f));
        }
    }
    // Fifteen seconds of game time, to let the crates settle.
    for (int frame = 0; frame < 900; ++frame) Engine::RunFrame(1.0 / 60);

    const AllocationCounter allocations(state);
    for (auto _ : state) Engine::RunFrame(1.0 / 60);
}

BENCHMARK(Passengers200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
