#pragma once

#include "game/enemies/core/AttackState.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"
#include "game/framework/helpers/Ranges.h"
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"

namespace kova {

class AnimatorController_CodeSoldier_MachineGun;
class EntityModel;
class EntityModelBinder;
class ProjectileWeapon;

/// The machine gun on a playable body's primary button: held, it fires at the gun's own pace until it overheats.
class Weapon_CodeSoldierMachineGun : public EntityWeapon_ProjectileWeapon {
public:
    static void Describe(TypeBuilder<Weapon_CodeSoldierMachineGun>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_CodeSoldier_MachineGun> animatorController;
    float startFiringDelay = 0.1f;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { CancelFiring(); }
    void Cancel() override { CancelFiring(); }

protected:
    void OnFirstFrame() override;

private:
    void OnEntityModelSet(EntityModel& model);
    void CancelFiring();

    double buttonDownTime_ = 0;
};

/// The soldier that fires bursts. Its reach wavers: each look at the distance draws it anew from the ranges.
class EnemyCodeSoldier_MachineGun : public EnemyCodeSoldier {
public:
    static void Describe(TypeBuilder<EnemyCodeSoldier_MachineGun>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<ProjectileWeapon> projectileWeapon;
    FloatRange shootRange{5, 7};
    FloatRange extraShootRange{5, 7};
    float startShootDelay = 2;
    float firingInterval = 1;
    float firingCoolDownDuration = 1;
    float firingDuration = 2;

    float GetAttackRange() const override { return shootRange; }
    void OnEntityModelSet(EntityModel& model);
    void StartShoot();
    void EndShoot();
    bool IsShooting() const;

protected:
    void OnFirstFrame() override;
    void InitializeStateMachine() override;
};

class EnemyCodeSoldierState_MachineGun_AttackDecision : public EnemyCodeSoldierState_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// Raises the gun with its aim line showing, then alternates bursts and pauses.
class EnemyCodeSoldierState_MachineGun_Shoot
    : public AttackState<EnemyCodeSoldier, EnemyCodeSoldierState_AttackDecision> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnInterrupted() override { LowerGun(); }
    void LowerGun();
    void ToggleAimLine(bool active);
    void Fire(const Entity& target);

    Ref<EnemyCodeSoldier_MachineGun> agent_;
    Ref<AnimatorController_CodeSoldier_MachineGun> animationController_;
    double shootStandbyTime_ = -1;
    double lastFiringTime_ = -1;
    float elapsedFiringDuration_ = 0;
    float cooldownCountdown_ = 0;
};

}  // namespace kova
