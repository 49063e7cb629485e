#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "engine/scene/Pool.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {
namespace {

constexpr int kEnemies = 60;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 600;

/// A hero who runs laps round the room, and whom nothing can kill.
Ref<PlayerEntity> SpawnRunner() {
    const auto hero =
        PlayerSpawner::SpawnPlayer(CharacterId::Tavro, kZero, kIdentity, {.applySpawnPositionOffset = true});
    PlayerCharactersManager::instance()->SwitchPlayer(hero);
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    return hero;
}

/// Whole frames, with the HUD, of soldiers, droids and drones that chase, strike and shoot.
void Enemies60(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-enemies";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load("TestEnemyRoom");
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = SpawnRunner();
    const char* const kinds[] = {"Enemies/CodeSoldier_Baton", "Enemies/CodeBot", "Enemies/CodeDrone"};
    std::vector<Ref<GenericEnemy>> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        const Vec3 place = Euler(0, 137.5f * i, 0) * kForward * (4 + 0.2f * i) + kUp;
        enemies.push_back(Pool::Spawn(LoadTemplate<GenericEnemy>(kinds[i % std::size(kinds)]), place));
    }

    const auto runFrame = [&] {
        const Vec3 goal = Euler(0, float(Time::now()) * 20, 0) * kForward * 10.f;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        for (const Ref<GenericEnemy>& enemy : enemies) {
            if (!enemy->currentTarget) enemy->SetCurrentTarget(hero);
        }
        Engine::RunFrame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
}

BENCHMARK(Enemies60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
