#pragma once

#include "engine/scene/Routine.h"
#include "game/enemies/core/AttackState.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"

namespace kova {

class AnimatorController_CodeSoldier_Shield;
class Gadget_CodeSoldierShieldBarrier;
class Weapon_CodeSoldierShield;

/// The soldier that guards behind its shield, edges closer, and from close by charges and crashes into its target.
class EnemyCodeSoldier_Shield : public EnemyCodeSoldier {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier_Shield>& type);

    Ref<Weapon_CodeSoldierShield> shieldWeapon;
    Ref<Gadget_CodeSoldierShieldBarrier> shieldBarrier;
    float shieldGuardRange = 5;
    float extraShieldGuardRange = 2;
    float shieldCrashRange = 2;
    float shieldCrashStandbyDuration = 2;
    float shieldCrashUnleashInterval = 4;
    float guardApproachDelay = 1;  ///< After a blocked hit.
    float guardMoveAccel = 10;
    float guardMoveSpeed = 1.5f;
    float guardDefenseMultiplier = 100;

    double lastShieldCrashUnleashedTime = 0;  ///< Game clock.

    float GetAttackRange() const override { return shieldGuardRange; }
    bool IsGuarding() const;
    void ActivateShieldGuard();
    void DeactivateShieldGuard();
    void ShieldCrashStandby();
    void UnleashShieldCrash();
    bool IsShieldCrashCooldownCompleted() const;

protected:
    void InitializeStateMachine() override;
    void OnKilled(Ref<Entity> attacker) override;
};

class EnemyCodeSoldierState_Shield_AttackDecision : public EnemyCodeSoldierState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// Behind the raised shield: it faces the target and edges closer, pausing for a moment after each blocked hit.
class EnemyCodeSoldierState_Shield_Guard : public EnemyCodeSoldierState_AttackDecision {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    bool isWithinAttackRange() const { return isWithinAttackRange_; }

private:
    void Guard(float deltaTime);
    void OnHurt();
    void OnDamageBlocked();
    void StopListening();
    Routine WaitForHurtEnd();

    Ref<EnemyCodeSoldier_Shield> agent_;
    RoutineHandle waitForHurtEndRoutine_;
    float originalDefenseMultiplier_ = 1;
    float approachTargetCountdown_ = 0;
    bool isWithinAttackRange_ = false;
};

/// The charge, with the force and the marker growing, and the crash.
class EnemyCodeSoldierState_Shield_ShieldAttack
    : public AttackState<EnemyCodeSoldier, EnemyCodeSoldierState_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    bool isShieldAttackUnleashed() const { return isShieldAttackUnleashed_; }

private:
    void OnInterrupted() override;

    Ref<EnemyCodeSoldier_Shield> agent_;
    Ref<AnimatorController_CodeSoldier_Shield> animationController_;
    float originalDefenseMultiplier_ = 1;
    float elapsedStandbyTime_ = 0;
    bool isShieldAttackUnleashed_ = false;
};

}  // namespace kova
