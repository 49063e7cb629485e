#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/entities/Entity.h"
#include "game/framework/ProjectConstants.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

/// The mech's own rounds, with their trails and hit effects, all fired from one point into a sunflower spiral of
/// targets, which leaves gaps for some shots and stops others. The rounds and their hit and fizzle effects each have
/// a pool of `rounds`.
class Volley {
public:
    static constexpr int kTargets = 60;

    explicit Volley(int rounds) {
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

        const Ref<SceneObject> turret = SceneObject::Create("Turret");
        gun = turret->Add<ProjectileWeapon>();
        gun->ownerEntity = turret->Add<Entity>([](Entity& entity) { entity.entityTag = EntityTag::Player; });
        gun->firingPoint = turret;
        gun->projectileTemplate = LoadTemplate<Projectile>("Shots/MechRound");
        gun->projectileSpeedMultiplier = 0.4f;
        gun->projectileLifeMultiplier = 2.5f;

        round = gun->projectileTemplate->object();
        Pool::Create(round, rounds);
        Pool::Create(gun->projectileTemplate->hitEffectTemplate, rounds);
        Pool::Create(gun->projectileTemplate->destructionEffectTemplate, rounds);
    }

    /// Fires every round that waits in the pool, each its own way round.
    void Refill() {
        while (Pool::CountWaiting(round) > 0) gun->Fire(Euler(0, Random::Range(0.f, 360.f), 0) * kForward);
    }

    Ref<ProjectileWeapon> gun;
    Ref<SceneObject> round;
};

}  // namespace kova
