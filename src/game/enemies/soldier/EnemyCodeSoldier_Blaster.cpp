/*
 * One blaster serves two drivers, a playable body's action button and a soldier's state machine,
 * and both go through the weapon's StartAiming, Fire and CancelFiring. On the playable body a
 * press aims, a longer hold changes the turn speed and moves the camera ahead, and the release
 * fires and then cancels. The soldier's decision state picks shooting or seeking by sight, and the
 * shoot state then repeats aim, shot and cooldown on its own timers. Whoever starts an aim must
 * end it with CancelFiring, which clears the line, its pending routine and the stance.
 */
#include "game/enemies/soldier/EnemyCodeSoldier_Blaster.h"

#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/entities/EntityModel.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(Weapon_CodeSoldierBlaster, EntityWeapon_ProjectileWeapon) {
    KOVA_FIELDS(characterController, actionController, animatorController, buttonHoldDownDurationToStartAiming,
                playerFaceRotationSpeedWhileAiming, cameraLookForwardDistance, cameraLookAheadSpeed,
                aimLineActivationDelay, recoilForce);
    KOVA_METHODS(StartAiming, Fire, CancelFiring);
}

void Weapon_CodeSoldierBlaster::StartAiming() {
    animatorController->Blaster_StartAiming();
    // Drops a line still waiting from an earlier aim, so that at most one is pending.
    aimLineActivationRoutine_.Stop();
    aimLineActivationRoutine_ = CallLater(aimLineActivationDelay, [this] { animatorController->ToggleAimLine(true); });
}

void Weapon_CodeSoldierBlaster::Fire() {
    projectileWeapon->Fire();
    animatorController->Blaster_Fire();
    ownerEntity->AddForce(-ownerEntity->forward() * recoilForce, ForceMode::Force);
    HeatUp();
}

void Weapon_CodeSoldierBlaster::CancelFiring() {
    animatorController->ToggleAimLine(false);
    animatorController->Blaster_Cancel();
    // The line comes on late, after 0.5 s by default. An aim cancelled at 0.3 s would still show
    // it at 0.5 s if the routine were left to run.
    std::exchange(aimLineActivationRoutine_, {}).Stop();
    // A soldier has no character controller and stops here, so its cancel never touches the
    // player's stance or camera.
    if (!characterController) return;

    AimStance::Release(*characterController);
    AimStance::StopLookingAhead();  // back to the level's own offset, which need not be zero
}

bool Weapon_CodeSoldierBlaster::IsInteracting() const { return actionController && actionController->HasInteraction(); }

void Weapon_CodeSoldierBlaster::OnActionButtonDown() {
    // canShoot_ also marks a press in progress. A second press before the release must not take
    // the stance again.
    if (canShoot_) return;

    // A refused press leaves the flag false, and the hold and the release that follow it then do
    // nothing.
    canShoot_ = !isOverheat() && ownerEntity->isGrounded() && !IsInteracting();
    if (!characterController || !canShoot_) return;

    buttonDownTime_ = Time::realNow();
    AimStance::Hold(*characterController, characterController->faceRotationSpeed);  // saves its own speed
    if (const auto target = targetDetector ? targetDetector->FindNearestTarget() : nullptr) {
        characterController->LookAtDirection(Flat(target->position() - ownerEntity->position()));
    }
    StartAiming();
}

void Weapon_CodeSoldierBlaster::OnActionButtonPressed() {
    if (!canShoot_) return;
    // Leaving the ground or starting an interaction ends the press without a shot, and the later
    // release finds canShoot_ false.
    if (!ownerEntity->isGrounded() || IsInteracting()) return Cancel();
    // With the default of 0.2, a press at 10.0 s is still a tap at 10.2 s and becomes a hold on
    // the first frame after that.
    if (!characterController || Time::realNow() - buttonDownTime_ <= buttonHoldDownDurationToStartAiming) return;

    characterController->faceRotationSpeed = playerFaceRotationSpeedWhileAiming;
    AimStance::LookAhead(cameraLookForwardDistance, cameraLookAheadSpeed);
}

void Weapon_CodeSoldierBlaster::OnActionButtonUp() {
    if (!canShoot_) return;

    Fire();
    Cancel();
}

void Weapon_CodeSoldierBlaster::Cancel() {
    // The flag is cleared as it is read, so repeated calls cancel once and a call with no press in
    // progress does nothing.
    if (!std::exchange(canShoot_, false)) return;
    CancelFiring();
}

KOVA_TYPE(EnemyCodeSoldier_Blaster, EnemyCodeSoldier) {
    KOVA_FIELDS(modelBinder, weapon, shootRange, extraShootRange, startShootDelay, firingCoolDownDuration,
                aimPredictionLookAheadTimeMultiplier);
}

void EnemyCodeSoldier_Blaster::InitializeStateMachine() {
    EnemyCodeSoldier::InitializeStateMachine();
    stateMachine()->AddStates<EnemyCodeSoldierState_Blaster_AttackDecision, EnemyCodeSoldierState_Blaster_Shoot>();
}

void EnemyCodeSoldier_Blaster::StartAiming() { weapon->StartAiming(); }

void EnemyCodeSoldier_Blaster::CancelFiring() { weapon->CancelFiring(); }

bool EnemyCodeSoldier_Blaster::IsFiring() const {
    const auto blaster = animationController.As<AnimatorController_CodeSoldier_Blaster>();
    return blaster && blaster->Blaster_IsFiring();
}

void EnemyCodeSoldierState_Blaster_AttackDecision::update(float) {
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Blaster_Shoot>();
    } else {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    }
}

void EnemyCodeSoldierState_Blaster_Shoot::begin() {
    // Set before anything else, because both StartAiming and the interruption handler go through
    // agent_.
    agent_ = context.As<EnemyCodeSoldier_Blaster>();
    AttackState::begin();
    context->movementSpeed = 0;
    shootStandbyTime_ = -1;
    cooldownCountdown_ = 0;
    StartAiming();
}

void EnemyCodeSoldierState_Blaster_Shoot::StartAiming() {
    isAiming_ = true;
    // Each aim restarts the delay. With the defaults, 1 s of cooldown and 2 s of aiming put shots
    // about 3 s apart.
    shootStandbyTime_ = Time::now();
    agent_->StartAiming();
}

void EnemyCodeSoldierState_Blaster_Shoot::CancelFiring() {
    agent_->CancelFiring();
    isAiming_ = false;
}

void EnemyCodeSoldierState_Blaster_Shoot::update(float deltaTime) {
    // Being airborne drops the aim but not the state. On landing isAiming_ is false, so a new aim
    // starts with its full delay once the cooldown is over.
    if (context->isAirborne()) return CancelFiring();
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    if (cooldownCountdown_ > 0) cooldownCountdown_ -= deltaTime;
    if (!isAiming_ && cooldownCountdown_ <= 0) StartAiming();

    // It leads the target by a few frames, not seconds: a steady strafe is met, a change of step is not.
    const Entity& target = *context->currentTarget;
    // At 6 units a second, a frame of 0.02 s and the default multiplier of 3, the lead is 0.36
    // units.
    const Vec3 aimPoint =
        target.position() + target.velocity() * GameTime::deltaTime() * agent_->aimPredictionLookAheadTimeMultiplier;
    context->TurnTowards(aimPoint);

    // Reach is tested only after the delay, so a target that steps out of it during the aim does
    // not break the aim off.
    if (Time::now() - shootStandbyTime_ <= agent_->startShootDelay) return;
    if (!context->IsNearerThan(agent_->shootRange + agent_->extraShootRange, target.position())) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    } else if (cooldownCountdown_ <= 0) {
        agent_->weapon->Fire();
        isAiming_ = false;
        cooldownCountdown_ = agent_->firingCoolDownDuration;
    }
}

void EnemyCodeSoldierState_Blaster_Shoot::end() {
    AttackState::end();
    CancelFiring();
}

}  // namespace kova
