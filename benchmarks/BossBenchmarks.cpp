#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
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

/// Whole frames of Vulk's fight in his yard, with the HUD: he slams and charges at a hero who circles him and whom
/// nothing can kill.
void VulkFight(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-vulk";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load("TestVulkYard");
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = PlayerCharactersManager::instance()->selectedPlayer();
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    const Ref<EnemyBoss_Vulk> vulk = Scenes::Find<EnemyBoss_Vulk>(Inactive::Include);
    vulk->SetEnabled(true);
    const Vec3 middle = vulk->position();

    const auto runFrame = [&] {
        const Vec3 goal = middle + Euler(0, float(Time::now()) * 25, 0) * kForward * 9.f;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        Engine::RunFrame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
}

BENCHMARK(VulkFight)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
