#pragma once

#include "engine/animation/Animator.h"
#include "game/enemies/core/Burst.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class ProjectileWeapon;

/// A small robot that drives straight at its target, stops in range to fire bursts, and goes home when it is gone.
/// Without a weapon it rams.
class EnemyCodeDrone : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeDrone>& type);

    static constexpr AnimatorId AnimState_Hurt = "Hurt";
    static constexpr AnimatorId AnimState_Shoot = "Shoot";
    static constexpr AnimatorId AnimParam_Walking = "walking";

    Ref<Animator> animator;
    float accel = 10;
    float maxSpeed = 10;
    float drag = 10;
    float reachedDestinationDistance = 1;
    Ref<ProjectileWeapon> weapon;
    float attackRange = 100;
    float minAttackDirectionDot = 0.7f;
    float firingInterval = 0.5f;
    float firingCoolDownDuration = 1;
    float firingDuration = 1.5f;
    float startShootDelay = 0.5f;  ///< From the moment it first faces a target in range.
    bool canFly = false;

protected:
    void Tick() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;

    virtual void ReturnToOrigin();
    virtual void UpdateAction();
    virtual void UpdateVelocity();
    virtual void UpdateAnimator();
    virtual Vec3 GetFiringDirection() const { return forward(); }
    virtual void Shoot();

    bool isMoving() const { return LengthSquared(velocity()) > 0.01f; }
    bool IsTargetEngaged() const;
    bool IsAimedAtTarget(Vec3 aim) const;
    void Play(AnimatorId state);

    bool shouldMove = false;  ///< This frame's choice between accelerating and braking.

private:
    bool hasFooting() const { return canFly || isGrounded(); }
    void Approach();
    void FireInBursts();
    void SetAwake(bool isAwake);

    std::optional<double> startShootTime_;
    Burst burst_;
};

}  // namespace kova
