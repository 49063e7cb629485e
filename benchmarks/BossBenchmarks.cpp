#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 600;

/// Whole frames of the sea-monster fight, without drawing: the head, four slamming tentacles and two throwers, with
/// their kegs, blasts and markers, against a hero who cannot die.
void SeaMonsterFight(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-sea-monster";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load("TestSeaPlatform");
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = PlayerCharactersManager::instance()->selectedPlayer();
    hero->infiniteHp = true;
    Scenes::Find<KrakenSpawner>(Inactive::Include)->object().SetActive(true);
    for (int i = 0; i < kWarmUpFrames; ++i) Engine::RunFrame(kFrame);

    const AllocationCounter allocations(state);
    for (auto _ : state) Engine::RunFrame(kFrame);
}

BENCHMARK(SeaMonsterFight)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
