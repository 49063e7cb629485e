#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/io/Pack.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"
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

/// Whole frames of a fight in its arena, with the HUD: the boss that `wake` starts fights a hero who circles it at
/// `radius` and whom nothing can kill. `act`, when given, has the hero do more each frame.
void CircleTheBoss(benchmark::State& state, const std::string& scene, float radius,
                   const std::function<Ref<GenericEnemy>()>& wake, const std::function<void(PlayerEntity&)>& act = {}) {
    const auto dataFolder = std::filesystem::temp_directory_path() / ("kova-bench-" + scene);
    std::filesystem::create_directories(dataFolder);
    const Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    Resources::Mount(Pack::Open(Engine::ShippedPack().replace_filename("tests.pack")));
    Scenes::Load(scene);
    while (!IsLevelBeingPlayed()) Engine::RunFrame(kFrame);

    const Ref<PlayerEntity> hero = PlayerCharactersManager::instance()->selectedPlayer();
    hero->infiniteHp = true;
    hero->characterController->shouldProcessInput = false;
    const Vec3 middle = wake()->position();

    const auto runFrame = [&] {
        const Vec3 goal = middle + Euler(0, float(Time::now()) * 25, 0) * kForward * radius;
        hero->characterController->SetPlanarMovementDirection(Normalized(Flat(goal - hero->position())));
        if (act) act(*hero);
        Engine::RunFrame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
}

/// Vulk slams and charges in his yard.
void VulkFight(benchmark::State& state) {
    CircleTheBoss(state, "TestVulkYard", 9, [] {
        const Ref<EnemyBoss_Vulk> vulk = Scenes::Find<EnemyBoss_Vulk>(Inactive::Include);
        vulk->SetEnabled(true);
        return vulk;
    });
}

BENCHMARK(VulkFight)->Iterations(1800)->Unit(benchmark::kMicrosecond);

/// The mercenaries' leader in his camp: combos, fans of bolts and sidesteps, and from half health the power-up and
/// its charged slams, with their waves.
void MercenaryLeaderFight(benchmark::State& state) {
    CircleTheBoss(state, "TestLeaderCamp", 5, [] {
        const Ref<EnemyCodeMercenary_Leader> leader = Scenes::Find<EnemyCodeMercenary_Leader>(Inactive::Include);
        leader->SetEnabled(true);
        leader->SetHp(leader->hpMax / 2);
        return leader;
    });
}

BENCHMARK(MercenaryLeaderFight)->Iterations(1800)->Unit(benchmark::kMicrosecond);

/// Grax on his rooftop, struck three times a second: the blows that pass through him make him flip back and strike
/// back, and those in his openings hurt him.
void GraxFight(benchmark::State& state) {
    Ref<Enemy_Grax_BossMode> grax;
    int frame = 0;
    CircleTheBoss(
        state, "TestGraxRooftop", 5,
        [&] {
            grax = Scenes::Find<Enemy_Grax_BossMode>(Inactive::Include);
            grax->SetEnabled(true);
            grax->infiniteHp = true;
            return grax;
        },
        [&](PlayerEntity& hero) {
            if (++frame % 20 != 0) return;
            if (grax->ShouldIgnoreDamageCollision(&hero.object())) return grax->OnDamagePassedBy(&hero);
            grax->ApplyDamage({1, grax->position(), &hero});
        });
}

BENCHMARK(GraxFight)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
