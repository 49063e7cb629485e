/*
 * These drones specialise the shared drone by overriding a few of its per-frame hooks, mostly
 * running the base version first and adjusting the result. The action step decides `shouldMove`,
 * the velocity step turns that into accelerating or braking, and movement and animation follow.
 * Two variants change more than that. The flame wheeler replaces the whole action step, and the
 * tank splits a shot into a clip that starts now and a launch that comes later through
 * `OnReadyToFire`.
 */
#include "game/enemies/robots/DroneVariants.h"

#include "engine/tween/Tween.h"
#include "game/entities/Effects.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/Blast.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/level/hazards/Flamethrower.h"

namespace kova {

KOVA_TYPE(EnemyCodeDroneAir, EnemyCodeDrone) { KOVA_FIELDS(hoverHeight, damping); }

void EnemyCodeDroneAir::UpdateAction() {
    EnemyCodeDrone::UpdateAction();
    UpdateHovering();
}

void EnemyCodeDroneAir::UpdateHovering() {
    const float targetHeight = hoverHeight + (hitGround ? groundHit.point.y : 0);
    // The vertical push grows with the distance from the target height. With the default damping
    // of 1, a hover height of 3 and ground at y 2, the target is 5, so at y 4 the drone gains 1
    // unit per second upwards each second, and at y 6 it loses the same.
    SetVelocity(velocity() + kUp * GameTime::deltaTime() * damping * (targetHeight - position().y));
}

Vec3 EnemyCodeDroneAir::GetFiringDirection() const {
    // Aims from the muzzle instead of the body, so the shot's line runs through the target's
    // position. This reads `weapon` unchecked, which holds because the base only shoots when it
    // has one.
    return currentTarget ? Normalized(currentTarget->position() - weapon->firingPoint->position()) : forward();
}

KOVA_TYPE(EnemyCodeDroneKiller, EnemyCodeDrone) {
    KOVA_FIELDS(explosionTargetLayers, selfDestructDistance, selfDestructDelay, explosionRadius, explosionDamage,
                explosionForce, explosionEffectTemplate, warningCircles);
    KOVA_METHODS(CancelSelfDestruct);
}

void EnemyCodeDroneKiller::OnFirstFrame() {
    EnemyCodeDrone::OnFirstFrame();
    // The countdown animates this scale up from zero, so the full size has to be remembered as the
    // tween's end value.
    originalWarningCirclesScale_ = warningCircles->localScale();
}

void EnemyCodeDroneKiller::UpdateAction() {
    EnemyCodeDrone::UpdateAction();
    // The base step may just have accelerated the drone. Zeroing the velocity here still wins,
    // because movement is applied after the action step. Returning early also keeps a second
    // countdown from starting.
    if (readyToSelfDestruct_) return SetVelocity(kZero);
    if (!currentTarget || Length(PlanarOffsetTo(currentTarget->position())) > selfDestructDistance) return;

    readyToSelfDestruct_ = true;
    selfDestruct_ = Start(SelfDestruct());
}

Routine EnemyCodeDroneKiller::SelfDestruct() {
    warningCircles->SetActive(true);
    // A tween left from a cancelled countdown is finished first, so that two of them don't fight
    // over the same scale.
    Tween::CompleteAll(warningCircles);
    Tween::Scale(warningCircles, originalWarningCirclesScale_, selfDestructDelay).From(kZero);
    Play(AnimState_Suicide);
    // `CancelSelfDestruct` stops the routine during this wait, so the blast and the drone's death
    // only follow a countdown that ran its full length.
    co_await Seconds(selfDestructDelay);

    Blast{position(), explosionRadius, explosionTargetLayers, explosionDamage, explosionForce, this}.Detonate();
    warningCircles->SetActive(false);
    SpawnEffect(explosionEffectTemplate, position());
    Kill(nullptr, false);
}

void EnemyCodeDroneKiller::CancelSelfDestruct() {
    // Tests and clears the flag in one step. Without a countdown nothing happens, so the idle clip
    // isn't forced on a drone that is doing something else. With the flag cleared, `UpdateAction`
    // can arm the drone again.
    if (!std::exchange(readyToSelfDestruct_, false)) return;

    selfDestruct_.Stop();
    warningCircles->SetActive(false);
    Play(AnimState_Idle);
}

void EnemyCodeDroneKiller::ApplyDamage(const Damage& damage) {
    EnemyCodeDrone::ApplyDamage(damage);
    // The damage lands first, so a drone destroyed by this hit isn't sent back to its idle clip.
    if (damage.breakDefense && !isDestroyed()) CancelSelfDestruct();
}

void EnemyCodeDroneKiller::OnStatusEffectAdded(StatusEffect& effect) {
    EnemyCodeDrone::OnStatusEffectAdded(effect);
    if (isImmobilize()) CancelSelfDestruct();
}

void EnemyCodeDroneKiller::ResetStats() {
    EnemyCodeDrone::ResetStats();
    readyToSelfDestruct_ = false;
    warningCircles->SetActive(false);
}

KOVA_TYPE(EnemyCodeFlameWheeler, EnemyCodeDrone) {
    KOVA_FIELDS(head, headRotationSpeed, flamethrower, flamethrowerActivationDurationMin, flamethrowerCooldownDuration);
}

// The base version isn't called, so there is no drive home and no stopping in range: a known
// target position is enough to keep it moving. For the same reason it has to call `UpdateVelocity`
// itself.
void EnemyCodeFlameWheeler::UpdateAction() {
    shouldMove = currentTargetPosition.has_value();
    if (shouldMove) LookAt(*currentTargetPosition, true);
    if (shouldMove && currentTarget) LookAt(*currentTargetPosition, *head, headRotationSpeed, true);

    // Aim is judged by the head, not the body. `IsTargetEngaged` must come first, since
    // `IsAimedAtTarget` reads `currentTarget` without a check.
    UpdateFlamethrower(shouldMove && IsTargetEngaged() && IsAimedAtTarget(head->forward()));
    UpdateVelocity();
}

// Once lit, the flame burns for its set time even if the target slips away, then rests. With the
// defaults of 3 and 1, a flame lit at 10 goes out on the first frame after 13 and can light again
// about a second later, if it is still wanted.
void EnemyCodeFlameWheeler::UpdateFlamethrower(bool shouldActivateFlamethrower) {
    if (flamethrower->isActivated() &&
        Time::now() - lastFlamethrowerActivationTime_ > flamethrowerActivationDurationMin) {
        flamethrower->SetIsActivated(false);
        elapsedFlamethrowerCooldownCountdown_ = flamethrowerCooldownDuration;
    }

    elapsedFlamethrowerCooldownCountdown_ -= Time::delta();
    if (elapsedFlamethrowerCooldownCountdown_ > 0 || !shouldActivateFlamethrower || flamethrower->isActivated()) return;

    flamethrower->SetIsActivated(true);
    lastFlamethrowerActivationTime_ = Time::now();
}

void EnemyCodeFlameWheeler::OnStatusEffectAdded(StatusEffect& effect) {
    EnemyCodeDrone::OnStatusEffectAdded(effect);
    if (isImmobilize()) flamethrower->SetIsActivated(false);
}

void EnemyCodeFlameWheeler::OnGameCompletedOrGameOver() {
    EnemyCodeDrone::OnGameCompletedOrGameOver();
    flamethrower->SetIsActivated(false);
}

KOVA_TYPE(EnemyCodeLightWheeler, EnemyCodeDrone) {
    KOVA_FIELDS(idleDurationAfterCollision, velocityReductionMultiplierOnCollision);
}

void EnemyCodeLightWheeler::OnCollidedWithEntity(Entity& entity, Vec3 contactPoint) {
    EnemyCodeDrone::OnCollidedWithEntity(entity, contactPoint);
    SetVelocity(velocity() * velocityReductionMultiplierOnCollision);
    lastCollisionTime_ = Time::now();
}

void EnemyCodeLightWheeler::UpdateVelocity() {
    // Overrules the choice made in the action step, so the base brakes instead of accelerating
    // until the pause since the last collision is over.
    if (Time::now() - lastCollisionTime_ < idleDurationAfterCollision) shouldMove = false;
    EnemyCodeDrone::UpdateVelocity();
}

KOVA_TYPE(EnemyCodeQuadrupedalTank, EnemyCodeDrone) { KOVA_FIELDS(minAngleForWalkAnimation, weapons); }

bool EnemyCodeQuadrupedalTank::IsShooting() const {
    return animator && animator->CurrentState().name == AnimState_Shoot;
}

void EnemyCodeQuadrupedalTank::OnReadyToFire() {
    // Targets are refreshed at launch, not when the clip starts. If the target was lost meanwhile,
    // the launchers get null instead of keeping an old one.
    for (const auto& launcher : weapons) launcher->target = currentTarget ? &currentTarget->object() : nullptr;
    weapon->Fire(GetFiringDirection());
}

void EnemyCodeQuadrupedalTank::UpdateVelocity() {
    if (IsShooting()) shouldMove = false;
    EnemyCodeDrone::UpdateVelocity();
}

void EnemyCodeQuadrupedalTank::UpdateAnimator() {
    // Turning on the spot also needs moving legs. At the default of 5 degrees, a standing tank
    // whose target is 20 degrees off its front plays the walk animation.
    const bool isTurning =
        currentTarget && Angle(forward(), PlanarOffsetTo(currentTarget->position())) > minAngleForWalkAnimation;
    if (animator) animator->SetBool(AnimParam_Walking, isMoving() || isTurning);
}

KOVA_TYPE(EnemyCodeQuadrupedalTankAnimationController, Component) {
    KOVA_FIELDS(enemy);
    KOVA_METHODS(OnReadyToFire);
}

}  // namespace kova
