#pragma once

#include "game/enemies/core/AttackState.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"

namespace kova {

class AnimatorController_CodeSoldier_Blaster;
class EntityActionController;
class EntityCharacterController;
class EntityModelBinder;

/// Aims for a while, then fires one shot with a kick. Heat only matters to a playable body that holds the button:
/// a soldier's own shots never overheat it.
class Weapon_CodeSoldierBlaster : public EntityWeapon_ProjectileWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeSoldierBlaster>& type);

    Ref<EntityCharacterController> characterController;  ///< Only on a playable body.
    Ref<EntityActionController> actionController;
    Ref<AnimatorController_CodeSoldier_Blaster> animatorController;
    float buttonHoldDownDurationToStartAiming = 0.2f;  ///< Real time.
    float playerFaceRotationSpeedWhileAiming = 1;
    float cameraLookForwardDistance = 3;
    float cameraLookAheadSpeed = 10;
    float aimLineActivationDelay = 0.5f;
    float recoilForce = 10;

    bool canShoot() const { return canShoot_; }

    void StartAiming();
    void Fire();
    void CancelFiring();

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;

private:
    bool IsInteracting() const;

    bool canShoot_ = false;
    double buttonDownTime_ = 0;
    RoutineHandle aimLineActivationRoutine_;
};

/// The soldier that stands off and takes aimed shots, leading a moving target by a few frames.
class EnemyCodeSoldier_Blaster : public EnemyCodeSoldier {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier_Blaster>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<Weapon_CodeSoldierBlaster> weapon;
    float shootRange = 5;
    float extraShootRange = 5;
    float startShootDelay = 2;
    float firingCoolDownDuration = 1;
    float aimPredictionLookAheadTimeMultiplier = 3;  ///< In gameplay frames.

    float GetAttackRange() const override { return shootRange; }
    void StartAiming();
    void CancelFiring();
    bool IsFiring() const;

protected:
    void InitializeStateMachine() override;
};

class EnemyCodeSoldierState_Blaster_AttackDecision : public EnemyCodeSoldierState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// Aim, shot, cooldown, and again, for as long as the target stays in sight and in reach.
class EnemyCodeSoldierState_Blaster_Shoot : public AttackState<EnemyCodeSoldier, EnemyCodeSoldierState_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    bool isAiming() const { return isAiming_; }

private:
    void OnInterrupted() override { CancelFiring(); }
    void StartAiming();
    void CancelFiring();

    Ref<EnemyCodeSoldier_Blaster> agent_;
    double shootStandbyTime_ = -1;
    float cooldownCountdown_ = 0;
    bool isAiming_ = false;
};

}  // namespace kova
