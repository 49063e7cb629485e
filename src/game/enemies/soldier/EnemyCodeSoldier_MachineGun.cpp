/*
 * A machine gun fires from a playable body's held button or from a soldier's shoot state, and both
 * take their firing point from the body model, again whenever the model changes. The held button
 * fires at the weapon's own interval and stops on overheating. The soldier raises the gun, waits
 * out a start delay under its aim line, then alternates timed bursts and pauses until the target
 * is lost or out of reach. The gun's pose and the aim line belong to the animator, so each way out
 * has to lower them.
 */
#include "game/enemies/soldier/EnemyCodeSoldier_MachineGun.h"

#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/CodeSoldierModels.h"
#include "game/entities/EntityModel.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

namespace {

void BindFiringPoint(ProjectileWeapon& weapon, EntityModel& model) {
    // A model of another kind leaves the firing point as it was.
    if (const auto gunner = Ref(model).As<CodeSoldierModel_MachineGun>())
        weapon.firingPoint = gunner->machineGunFiringPoint;
}

}  // namespace

KOVA_TYPE(Weapon_CodeSoldierMachineGun, EntityWeapon_ProjectileWeapon) {
    KOVA_FIELDS(modelBinder, animatorController, startFiringDelay);
}

void Weapon_CodeSoldierMachineGun::OnFirstFrame() {
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_CodeSoldierMachineGun::OnEntityModelSet);
    // A model chosen before the subscription raises no event for this listener, so it is handled
    // here by hand.
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void Weapon_CodeSoldierMachineGun::OnEntityModelSet(EntityModel& model) {
    if (projectileWeapon) BindFiringPoint(*projectileWeapon, model);
}

void Weapon_CodeSoldierMachineGun::OnActionButtonDown() {
    if (!isOverheat()) buttonDownTime_ = Time::now();
}

void Weapon_CodeSoldierMachineGun::OnActionButtonPressed() {
    if (isOverheat()) return;

    isFiring = true;
    // Two gates: the start delay since the press, then the weapon's own interval between shots.
    if (Time::now() - buttonDownTime_ > startFiringDelay && projectileWeapon->hasIntervalPassed()) {
        projectileWeapon->Fire(projectileWeapon->firingPoint->forward());
    }
    animatorController->MachineGun_StartFiring();
    if (targetDetector) animatorController->SetMachineGunAimTarget(targetDetector->FindNearestTarget());
    // Runs on each held frame that gets this far, even during the start delay when no shot leaves.
    HeatUp();
    // Checked right after heating, so the gun goes down in the frame that overheats it. Later held
    // frames return at the top.
    if (isOverheat()) CancelFiring();
}

void Weapon_CodeSoldierMachineGun::CancelFiring() {
    isFiring = false;
    animatorController->MachineGun_EndFiring();
}

KOVA_TYPE(EnemyCodeSoldier_MachineGun, EnemyCodeSoldier) {
    KOVA_FIELDS(modelBinder, projectileWeapon, shootRange, extraShootRange, startShootDelay, firingInterval,
                firingCoolDownDuration, firingDuration);
}

void EnemyCodeSoldier_MachineGun::OnFirstFrame() {
    EnemyCodeSoldier::OnFirstFrame();
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &EnemyCodeSoldier_MachineGun::OnEntityModelSet);
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void EnemyCodeSoldier_MachineGun::OnEntityModelSet(EntityModel& model) { BindFiringPoint(*projectileWeapon, model); }

void EnemyCodeSoldier_MachineGun::InitializeStateMachine() {
    EnemyCodeSoldier::InitializeStateMachine();
    stateMachine()
        ->AddStates<EnemyCodeSoldierState_MachineGun_AttackDecision, EnemyCodeSoldierState_MachineGun_Shoot>();
}

void EnemyCodeSoldier_MachineGun::StartShoot() {
    if (const auto gun = animationController.As<AnimatorController_CodeSoldier_MachineGun>())
        gun->MachineGun_StartFiring();
}

void EnemyCodeSoldier_MachineGun::EndShoot() {
    if (const auto gun = animationController.As<AnimatorController_CodeSoldier_MachineGun>())
        gun->MachineGun_EndFiring();
}

bool EnemyCodeSoldier_MachineGun::IsShooting() const {
    // The animator is the only record of whether the gun is up. With an animator of another kind
    // the answer is false.
    const auto gun = animationController.As<AnimatorController_CodeSoldier_MachineGun>();
    return gun && gun->IsMachineGunFiring();
}

void EnemyCodeSoldierState_MachineGun_AttackDecision::update(float) {
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_MachineGun_Shoot>();
    } else {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    }
}

void EnemyCodeSoldierState_MachineGun_Shoot::begin() {
    // Both references are set before the base begins, since LowerGun, which also answers
    // interruptions, needs them.
    agent_ = context.As<EnemyCodeSoldier_MachineGun>();
    animationController_ = context->animationController.As<AnimatorController_CodeSoldier_MachineGun>();
    AttackState::begin();
    context->movementSpeed = 0;
    lastFiringTime_ = -1;
    elapsedFiringDuration_ = 0;
    cooldownCountdown_ = 0;
    shootStandbyTime_ = Time::now();
    agent_->StartShoot();
    ToggleAimLine(true);
}

void EnemyCodeSoldierState_MachineGun_Shoot::update(float) {
    // The burst and cooldown timers stand still in the air, but the start delay is measured on the
    // clock and keeps running.
    if (context->isAirborne()) return agent_->EndShoot();
    // During the start delay only a missing target ends the state. A target that is merely hidden
    // is still waited for, as sight is tested further down.
    if (!context->currentTarget) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    const Entity& target = *context->currentTarget;
    if (!agent_->IsShooting()) agent_->StartShoot();  // a hurt or a fall lowered it
    context->TurnTowards(target.position());
    if (Time::now() - shootStandbyTime_ <= agent_->startShootDelay) return;

    // Hidden on each frame after the delay, and shown again by Fire while a pause lasts. The order
    // matters: hiding it after Fire would leave the pause without a line.
    ToggleAimLine(false);
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    const float distanceSquared = LengthSquared(context->PlanarOffsetTo(target.position()));
    const float near = agent_->shootRange;
    // Two separate draws, so the defaults give 10 to 14, new on each frame. A target at 12 is
    // fired at when the draw is 13 (144 < 169) and sends the soldier seeking when it is 11 (144 >=
    // 121). Below 10 it is always in reach.
    const float far = float(agent_->shootRange) + float(agent_->extraShootRange);
    if (distanceSquared < far * far) {
        Fire(target);
    } else if (distanceSquared >= near * near) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    }
}

void EnemyCodeSoldierState_MachineGun_Shoot::Fire(const Entity& target) {
    context->movementSpeed = 0;
    if (cooldownCountdown_ > 0) {
        cooldownCountdown_ -= Time::delta();
        ToggleAimLine(true);
        return;
    }

    if (Time::now() - lastFiringTime_ > agent_->firingInterval) {
        // It climbs or dips to the target's height, but keeps to the way the gun points: a quick strafe outruns it.
        const SceneObject& muzzle = *agent_->projectileWeapon->firingPoint;
        // The plane stands upright along the barrel, so only the sideways part of the offset is
        // lost. With the muzzle pointing along z, an offset of (2, -1, 6) becomes (0, -1, 6).
        agent_->projectileWeapon->Fire(
            ProjectOnPlane(target.position() - muzzle.position(), Cross(muzzle.forward(), kUp)));
        lastFiringTime_ = Time::now();
    }
    elapsedFiringDuration_ += Time::delta();
    // Only firing frames count towards the burst. With the defaults and steady frames it holds two
    // shots, one at its start and one just after 1 s, because it ends before a third is due; a
    // pause of 1 s follows.
    if (elapsedFiringDuration_ > agent_->firingDuration) {
        elapsedFiringDuration_ = 0;
        cooldownCountdown_ = agent_->firingCoolDownDuration;
    }
}

void EnemyCodeSoldierState_MachineGun_Shoot::ToggleAimLine(bool active) {
    // The animator may be of another kind, and then there is no line to switch.
    if (animationController_) animationController_->ToggleAimLine(active);
}

// Shared by the interruption and the normal end, and harmless to repeat when both happen.
void EnemyCodeSoldierState_MachineGun_Shoot::LowerGun() {
    agent_->EndShoot();
    ToggleAimLine(false);
}

void EnemyCodeSoldierState_MachineGun_Shoot::end() {
    AttackState::end();
    LowerGun();
}

}  // namespace kova
