#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class GenericEnemy;
class PlayerEntity;
class RangedWeapon;

/// Fires a weapon in bursts while an enemy's target is in range.
class EnemyRangedWeaponAutoFireController : public Component {
public:
    static void Describe(TypeBuilder<EnemyRangedWeaponAutoFireController>& type);

    Ref<GenericEnemy> enemy;
    Ref<RangedWeapon> weapon;
    float firingRange = 5;
    float firingInterval = 0.5f;
    float firingDurationMin = 1;  ///< A burst goes on for this long even if the target steps out of range.
    float firingDurationMax = 2;
    float firingCooldownDuration = 1;

private:
    void Tick() override;

    float elapsedFiringDuration_ = 0;
    float cooldownCountdown_ = 0;
};

/// Brings the listed entities back to life, one at a time, a while after they die.
class EntityRevivalPoint : public Component {
public:
    static void Describe(TypeBuilder<EntityRevivalPoint>& type);

    std::vector<Ref<Entity>> entities;
    std::vector<Ref<SceneObject>> revivalPoints;
    float revivalDelay = 3;
    float minRevivalInterval = 3;
    Ref<SceneObject> revivalSpawnEffectTemplate;

private:
    void OnFirstFrame() override;
    void OnEntityDeath(Entity& entity, Ref<Entity> attacker);
    Routine Revive(Ref<Entity> entity, float delay);

    double lastRevivalTime_ = 0;
};

/// Turns an enemy into a player's helper. Its post moves with that player, so going home means following.
class BecomeHelper : public Component {
public:
    static void Describe(TypeBuilder<BecomeHelper>& type);

    float reachedDestinationDistance = 2;

    void Initialize(Ref<PlayerEntity> ownerEntity);

private:
    void LateTick() override;

    Ref<PlayerEntity> ownerEntity_;
    Ref<GenericEnemy> enemy_;
};

/// Moves its object under `parent` whenever it is activated, keeping its place in the world.
class SetEnemyParentOnEnable : public Component {
public:
    static void Describe(TypeBuilder<SetEnemyParentOnEnable>& type);

    Ref<SceneObject> parent;

private:
    void OnActivated() override { object().SetParent(parent); }
};

}  // namespace kova
