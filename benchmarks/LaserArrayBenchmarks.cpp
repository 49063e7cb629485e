#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "engine/scene/Pool.h"
#include "game/bosses/laserarray/EnemyCodeBoss.h"
#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 300;

/// Whole frames of the laser-array fight in its hall: the hero runs laps through the sweep, and nothing can kill it;
/// the robot attacks again as soon as an attack ends, so that the beams are nearly always turning.
void LaserArrayFight(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-bosses";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load("TestLaserHall");
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    const auto original = LoadTemplate<EnemyCodeBoss>("Bosses/LaserArray");
    const Vec3 centre = hero->position() + kForward * 16.f;
    const Ref<EnemyCodeBoss> boss = Pool::Spawn(original, centre + original->spawnPositionOffset());

    const auto runFrame = [&] {
        const Vec3 goal = centre + Euler(0, float(Time::now()) * 40, 0) * kForward * 6.f;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        if (!boss->isLockAttacking()) boss->DEBUGActivateLock = true;
        Engine::RunFrame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
}

BENCHMARK(LaserArrayFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
