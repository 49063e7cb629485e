/*
 * Drives a ground or flying robot through one fixed sequence per frame: choose an action, set the
 * velocity, move, then animate. The action depends on two values: a target position without a
 * target means going home, and both together mean approaching or attacking. `shouldMove` is reset
 * each frame and carries that choice into `UpdateVelocity`. Subclasses override the single steps,
 * so the order in `Tick` is what they rely on.
 */
#include "game/enemies/robots/EnemyCodeDrone.h"

#include "game/framework/time/GameTime.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(EnemyCodeDrone, GenericEnemy) {
    KOVA_FIELDS(animator, accel, maxSpeed, drag, reachedDestinationDistance, weapon, attackRange, minAttackDirectionDot,
                firingInterval, firingCoolDownDuration, firingDuration, startShootDelay, canFly);
}

void EnemyCodeDrone::Tick() {
    GenericEnemy::Tick();
    if (!shouldRunUpdateInThisFrame) return;

    UpdateAction();
    UpdateMovement();
    UpdateAnimator();
}

void EnemyCodeDrone::UpdateAction() {
    shouldMove = false;
    if (currentTargetPosition && !currentTarget) {
        ReturnToOrigin();
    } else if (currentTargetPosition && hasFooting()) {
        Approach();
    }
    UpdateVelocity();
}

void EnemyCodeDrone::ReturnToOrigin() {
    LookAt(startPosition, true);
    shouldMove = Length(PlanarOffsetTo(startPosition)) > reachedDestinationDistance;
    if (shouldMove) return;

    SetRotation(startRotation);
    // Forgetting both positions ends the trip. On the next frame neither branch of `UpdateAction`
    // applies, and the drone just brakes.
    currentTargetPosition = lastTargetPosition = std::nullopt;
}

void EnemyCodeDrone::Approach() {
    LookAt(*currentTargetPosition, true);
    shouldMove = !weapon || !IsTargetEngaged();
    // Losing range or sight clears the start time, so the drone waits out the start delay again
    // before its next shot.
    if (shouldMove) return startShootTime_.reset();

    if (IsAimedAtTarget(forward())) FireInBursts();
}

bool EnemyCodeDrone::IsTargetEngaged() const {
    return currentTarget && IsNearerThan(attackRange, currentTarget->position()) && SeesCurrentTarget();
}

bool EnemyCodeDrone::IsAimedAtTarget(Vec3 aim) const {
    // The caller must make sure there is a target. The default limit of 0.7 accepts aims up to
    // about 45 degrees off.
    return Dot(Normalized(PlanarOffsetTo(currentTarget->position())), aim) > minAttackDirectionDot;
}

void EnemyCodeDrone::FireInBursts() {
    if (!startShootTime_) startShootTime_ = Time::now();
    if (Time::now() - *startShootTime_ <= startShootDelay) return;

    const bool isInBurst = burst_.Advance(firingDuration, firingCoolDownDuration);
    // Two limits apply: the burst must be in its firing phase, and the weapon's last shot must be
    // old enough. At the default interval of 0.5, a shot at 10 allows the next one on the first
    // frame after 10.5.
    if (isInBurst && Time::now() - weapon->lastFiringTime() > firingInterval) Shoot();
}

void EnemyCodeDrone::Shoot() {
    weapon->Fire(GetFiringDirection());
    Play(AnimState_Shoot);
}

void EnemyCodeDrone::UpdateVelocity() {
    if (!shouldMove) return Brake(drag);
    // The clamp covers the whole velocity, not just the added part. At the default acceleration of
    // 10, a frame of 0.02 seconds adds 0.2, so a drone already driving forward at 9.9 ends at 10,
    // not 10.1.
    SetVelocity(ClampLength(velocity() + forward() * accel * GameTime::deltaTime(), maxSpeed));
}

void EnemyCodeDrone::UpdateAnimator() {
    if (animator && animator->isEnabled()) animator->SetBool(AnimParam_Walking, hasFooting() && isMoving());
}

void EnemyCodeDrone::Play(AnimatorId state) {
    if (animator) animator->Play(state);
}

void EnemyCodeDrone::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    GenericEnemy::OnHurt(attacker, shouldCancelAction);
    Play(AnimState_Hurt);
}

void EnemyCodeDrone::OnVisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnVisible(sender);
    SetAwake(true);
}

void EnemyCodeDrone::OnInvisible(VisibilityEventRelay& sender) {
    GenericEnemy::OnInvisible(sender);
    SetAwake(false);
}

void EnemyCodeDrone::SetAwake(bool isAwake) {
    if (animator) animator->SetEnabled(isAwake);
    if (weapon) weapon->SetEnabled(isAwake);
}

}  // namespace kova
