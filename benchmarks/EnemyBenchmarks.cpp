#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "PerItem.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Pool.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 600;

/// One of every family of enemy, taken in turn. A new family joins the mix with a line here.
constexpr const char* kMix[] = {
    "Enemies/CodeSoldier_Baton",       //
    "Enemies/CodeDroid",               //
    "Enemies/CodeBot",                 //
    "Enemies/CodeDrone",               //
    "Enemies/CodeDroneAir",            //
    "Enemies/CodeDroneKiller",         //
    "Enemies/CodeLightWheeler",        //
    "Enemies/CodeFlameWheeler",        //
    "Enemies/CodeQuadrupedalTank",     //
    "Enemies/CodePod",                 //
    "Enemies/CodeTwinLaserTurret",     //
    "Enemies/CodeSoldier_Blaster",     //
    "Enemies/CodeSoldier_MachineGun",  //
    "Enemies/CodeSoldier_Shield",      //
    "Enemies/CodeHeavyDroid",          //
    "Enemies/CodeMagneticDroid",       //
    "Enemies/CodeMercenary_Staff",     //
    "Enemies/CodeMercenary_Hammer",    //
    "Enemies/CodeAssaultWalker",       //
    "Enemies/CodeSpinnerGun",          //
    "Enemies/CodeSpinnerLaser",        //
    "Enemies/CodeHammerHead",          //
};

/// The floor each enemy has to itself, about as crowded as a fight in a level gets.
constexpr float kRoomPerEnemy = 20;

/// A hero who runs laps round the room, and whom nothing can kill.
Ref<PlayerEntity> SpawnRunner() {
    const auto hero =
        PlayerSpawner::SpawnPlayer(CharacterId::Tavro, kZero, kIdentity, {.applySpawnPositionOffset = true});
    PlayerCharactersManager::instance()->SwitchPlayer(hero);
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    return hero;
}

/// A sunflower spiral, which spreads any number of places evenly over a disc.
Vec3 PlaceOf(int i) {
    const float radius = 4 + std::sqrt(kRoomPerEnemy * float(i) / kPi);
    return Euler(0, 137.5f * float(i), 0) * kForward * radius + kUp;
}

/// Whole frames, with the HUD, of alert enemies of every family that chase, strike and shoot. Those that blow
/// themselves up come back where they started, so the count holds.
void Fight(benchmark::State& state, int count) {
    const auto dataFolder = std::filesystem::temp_directory_path() / "kova-bench-enemies";
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load("TestEnemyRoom");
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const float side = 2 * Length(PlaceOf(count)) + 8;
    if (const Ref<SceneObject> floor = Scenes::FindNamed("Floor"); floor && floor->localScale().x < side) {
        floor->SetLocalScale({side, 1, side});
        Navigation::current()->Rebuild();
    }

    const Ref<PlayerEntity> hero = SpawnRunner();
    std::vector<Ref<GenericEnemy>> kinds;
    for (const char* kind : kMix) {
        kinds.push_back(LoadTemplate<GenericEnemy>(kind));
        Pool::Create(kinds.back()->object(), (count + int(std::size(kMix)) - 1) / int(std::size(kMix)));
    }
    std::vector<Ref<GenericEnemy>> enemies(count);

    const auto runFrame = [&] {
        const Vec3 goal = Euler(0, float(Time::now()) * 20, 0) * kForward * 10.f;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        for (int i = 0; i < count; ++i) {
            Ref<GenericEnemy>& enemy = enemies[i];
            if (!enemy || !enemy->object().isActiveInScene()) {
                enemy = Pool::Spawn(kinds[i % kinds.size()], PlaceOf(i));
            }
            if (!enemy->currentTarget) enemy->SetCurrentTarget(hero);
        }
        Engine::RunFrame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
    state.counters["per_enemy"] = PerItem(count);
}

void Enemies60(benchmark::State& state) { Fight(state, 60); }
void EnemiesScaling(benchmark::State& state) { Fight(state, int(state.range())); }

BENCHMARK(Enemies60)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnemiesScaling)->Arg(15)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
