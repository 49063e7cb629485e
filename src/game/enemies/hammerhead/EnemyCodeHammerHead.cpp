/*
 * Runs an enemy that aims, charges and slams, with UpdateAction choosing one of these each frame.
 * The slam is split in two: the GroundSlam routine only tracks how long the animation lasts, while
 * the damage comes from OnGroundSlamHit, called through the animation controller. Until
 * isUnleashingGroundSlam is cleared, UpdateAction makes no new choice and brakes.
 */
#include "game/enemies/hammerhead/EnemyCodeHammerHead.h"

#include "engine/physics/Physics.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/framework/time/GameTime.h"

namespace kova {

namespace {

constexpr float kSlamHurtDuration = 0.1f;

}  // namespace

KOVA_TYPE(EnemyCodeHammerHead, GenericEnemy) {
    KOVA_FIELDS(animationController, accel, maxSpeed, drag, maxAngleToStartCharging, slamAttackRange, slamAttackDamage,
                slamAttackForce, slamAttackEffectTemplate, slamAttackEffectOffset, slamAttackTargetLayers,
                chargeDuration, isUnleashingGroundSlam);
    KOVA_METHODS(CancelGroundSlam, OnGroundSlamHit);
}

void EnemyCodeHammerHead::Tick() {
    if (isImmobilize() || !IsLevelBeingPlayed()) return;

    GenericEnemy::Tick();
    UpdateAction();
    UpdateMovement();
}

void EnemyCodeHammerHead::UpdateAction() {
    bool move = false;
    if (!isUnleashingGroundSlam && currentTarget) {
        const Vec3 offset = PlanarOffsetTo(currentTarget->position());
        if (chargeDuration > 0) {
            chargeDuration -= Time::delta();
            move = true;
        } else if (Angle(offset, forward()) <= maxAngleToStartCharging) {
            // The time the distance takes at full speed: 8 units at maxSpeed 10 give 0.8 s. It
            // doesn't turn while this runs down, which keeps the charge straight.
            chargeDuration = Length(offset) / maxSpeed;
            move = true;
        } else {
            LookAt(currentTarget->position(), true);
        }

        // Checked after every branch, so coming into range ends a charge early and also allows a
        // slam while still turning.
        if (Length(offset) <= slamAttackRange) {
            chargeDuration = 0;
            Start(GroundSlam());
            move = false;
        }
    }

    if (!move) return Brake(drag);
    SetVelocity(ClampLength(velocity() + forward() * accel * GameTime::deltaTime(), maxSpeed));
}

Routine EnemyCodeHammerHead::GroundSlam() {
    isUnleashingGroundSlam = true;
    animationController->GroundSlam();
    // Gives the animator a frame to enter the slam state. Asked at once, it could still report the
    // old one and end the wait immediately.
    co_await NextFrame();
    while (animationController->IsPlayingGroundSlamAnimation()) co_await NextFrame();
    isUnleashingGroundSlam = false;
}

// Doesn't stop the routine, which ends by itself once the animator has left the slam state.
void EnemyCodeHammerHead::CancelGroundSlam() {
    isUnleashingGroundSlam = false;
    animationController->CancelGroundSlam();
}

void EnemyCodeHammerHead::OnGroundSlamHit() {
    for (const Ref<Collider>& collider :
         Physics::FindInSphere(position(), slamAttackRange, slamAttackTargetLayers, Triggers::Ignore)) {
        const Ref<Entity> entity = collider->Get<Entity>();
        if (!entity) continue;

        const Vec3 push = Normalized(PlanarOffsetTo(entity->position())) * float(slamAttackForce);
        entity->ApplyDamage({slamAttackDamage, entity->position(), this, false, kSlamHurtDuration,
                             EntityDamageType::Heavy, push, ForceMode::Impulse});
    }
    // Spawned once per slam, even when nothing was hit. The offset is in world axes and doesn't
    // turn with the enemy.
    SpawnEffect(slamAttackEffectTemplate, position() + slamAttackEffectOffset);
}

void EnemyCodeHammerHead::OnStatusEffectAdded(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectAdded(effect);
    if (!isImmobilize()) return;

    // Tick does nothing while immobilised, so neither the speed nor the slam would be ended there.
    SetVelocity(kZero);
    CancelGroundSlam();
}

// A slam cut short by deactivation never reaches its end, so it must not leave the hammer head believing it is still
// slamming when it comes back.
void EnemyCodeHammerHead::OnDeactivated() {
    GenericEnemy::OnDeactivated();
    isUnleashingGroundSlam = false;
    // Makes it aim afresh on its return instead of finishing an old charge.
    chargeDuration = 0;
}

KOVA_TYPE(EnemyCodeHammerHeadAnimationController, Component) {
    KOVA_FIELDS(enemy, animator);
    KOVA_METHODS(GroundSlam, CancelGroundSlam, OnGroundSlamHit);
}

}  // namespace kova
