#pragma once

#include "game/enemies/robots/EnemyCodeDrone.h"

namespace kova {

class Flamethrower;
class TrackingProjectileWeapon;

/// Hovers, and aims up and down as well.
class EnemyCodeDroneAir : public EnemyCodeDrone {
public:
    static void Describe(TypeBuilder<EnemyCodeDroneAir>& type);

    float hoverHeight = 3;  ///< A height in the world wherever `groundCheckDistance` finds no ground.
    float damping = 1;

protected:
    void UpdateAction() override;
    Vec3 GetFiringDirection() const override;
    virtual void UpdateHovering();
};

/// Runs up to its target, counts down and explodes, hurting friend and foe.
class EnemyCodeDroneKiller : public EnemyCodeDrone {
public:
    static void Describe(TypeBuilder<EnemyCodeDroneKiller>& type);

    static constexpr AnimatorId AnimState_Idle = "Idle";
    static constexpr AnimatorId AnimState_Suicide = "Suicide";

    LayerMask explosionTargetLayers = LayerMask::All();
    float selfDestructDistance = 1;
    float selfDestructDelay = 1;
    float explosionRadius = 3;
    int explosionDamage = 3;
    float explosionForce = 500;
    Ref<SceneObject> explosionEffectTemplate;
    Ref<SceneObject> warningCircles;

    bool readyToSelfDestruct() const { return readyToSelfDestruct_; }
    void CancelSelfDestruct();

    void ApplyDamage(const Damage& damage) override;  ///< A hit that breaks defence stops the countdown.
    void ResetStats() override;

protected:
    void OnFirstFrame() override;
    void UpdateAction() override;
    void OnStatusEffectAdded(StatusEffect& effect) override;

private:
    Routine SelfDestruct();

    bool readyToSelfDestruct_ = false;
    Vec3 originalWarningCirclesScale_{1};
    RoutineHandle selfDestruct_;
};

/// Never stops chasing, and spits fire from a head that turns faster than its body.
class EnemyCodeFlameWheeler : public EnemyCodeDrone {
public:
    static void Describe(TypeBuilder<EnemyCodeFlameWheeler>& type);

    Ref<SceneObject> head;
    float headRotationSpeed = 10;
    Ref<Flamethrower> flamethrower;
    float flamethrowerActivationDurationMin = 3;
    float flamethrowerCooldownDuration = 1;

protected:
    void UpdateAction() override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnGameCompletedOrGameOver() override;

private:
    void UpdateFlamethrower(bool shouldActivateFlamethrower);

    double lastFlamethrowerActivationTime_ = 0;
    float elapsedFlamethrowerCooldownCountdown_ = 0;
};

/// Rams, and needs a moment to recover from it.
class EnemyCodeLightWheeler : public EnemyCodeDrone {
public:
    static void Describe(TypeBuilder<EnemyCodeLightWheeler>& type);

    float idleDurationAfterCollision = 0.5f;
    float velocityReductionMultiplierOnCollision = 0.5f;

protected:
    void OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) override;
    void UpdateVelocity() override;

private:
    double lastCollisionTime_ = 0;
};

/// Stands still for its shoot clip, whose event launches homing missiles.
class EnemyCodeQuadrupedalTank : public EnemyCodeDrone {
public:
    static void Describe(TypeBuilder<EnemyCodeQuadrupedalTank>& type);

    float minAngleForWalkAnimation = 5;
    std::vector<Ref<TrackingProjectileWeapon>> weapons;  ///< Only aimed here: `weapon` must be a group of them.

    bool IsShooting() const;
    void OnReadyToFire();

protected:
    void Shoot() override { Play(AnimState_Shoot); }
    void UpdateVelocity() override;
    void UpdateAnimator() override;
};

/// Sits on the tank's model, where its clips can reach it.
class EnemyCodeQuadrupedalTankAnimationController : public Component {
public:
    static void Describe(TypeBuilder<EnemyCodeQuadrupedalTankAnimationController>& type);

    Ref<EnemyCodeQuadrupedalTank> enemy;

    void OnReadyToFire() { enemy->OnReadyToFire(); }
};

}  // namespace kova
