#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "PerItem.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/framework/ProjectConstants.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {
namespace {

constexpr int kTargets = 60;
constexpr int kWarmUpFrames = 1200;

/// A sunflower spiral, which leaves gaps for some shots and stops others.
void PlaceTargets() {
    for (int i = 0; i < kTargets; ++i) {
        const Ref<SceneObject> target = SceneObject::Create("Target");
        target->SetLayer(ProjectConstants::Layers::ENEMY);
        target->SetPosition(Euler(0, 137.5f * i, 0) * kForward * (7 + 0.2f * i));
        target->Add<CapsuleCollider>();
        target->Add<Entity>([](Entity& entity) {
            entity.entityTag = EntityTag::Enemy;
            entity.infiniteHp = true;
        });
    }
}

/// Whole frames of the mech's own rounds, with their trails and hit effects, all fired from one point.
void FireShots(benchmark::State& state, int shots) {
    const Engine engine({.pack = Engine::ShippedPack()});
    PlaceTargets();

    const Ref<SceneObject> turret = SceneObject::Create("Turret");
    const Ref<ProjectileWeapon> gun = turret->Add<ProjectileWeapon>();
    gun->ownerEntity = turret->Add<Entity>([](Entity& entity) { entity.entityTag = EntityTag::Player; });
    gun->firingPoint = turret;
    gun->projectileTemplate = LoadTemplate<Projectile>("Shots/MechRound");
    gun->projectileSpeedMultiplier = 0.4f;
    gun->projectileLifeMultiplier = 2.5f;

    const Ref<SceneObject> round = gun->projectileTemplate->object();
    Pool::Create(round, shots);
    Pool::Create(gun->projectileTemplate->hitEffectTemplate, shots);
    Pool::Create(gun->projectileTemplate->destructionEffectTemplate, shots);

    const auto runFrame = [&] {
        while (Pool::CountWaiting(round) > 0) gun->Fire(Euler(0, Random::Range(0.f, 360.f), 0) * kForward);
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
BENCHMARK(ShotsScaling)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kova
