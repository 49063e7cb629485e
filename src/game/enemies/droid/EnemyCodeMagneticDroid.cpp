/*
 * Steers a flying enemy and runs the field that is its weapon. Each frame one velocity passes
 * through UpdateAction, which speeds it up or brakes it, then UpdateHovering, which adds lift,
 * before UpdateMovement is called. ToggleMagneticField keeps the effect, sound, damage trigger and
 * the flag behind the pull together. An immobilised droid skips all these steps and is pushed down
 * instead.
 */
#include "game/enemies/droid/EnemyCodeMagneticDroid.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/data/run/RunState.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(EnemyCodeMagneticDroid, GenericEnemy) {
    KOVA_FIELDS(accel, maxSpeed, drag, hoverHeight, damping, fallingForce, magneticFieldEffect, attractionDistance,
                attractionForce, magneticFieldDamageTrigger);
    KOVA_METHODS(ToggleMagneticField, StopMovement);
}

void EnemyCodeMagneticDroid::OnFirstFrame() {
    magneticFieldSound_ = magneticFieldEffect->Get<AudioSource>();
    GenericEnemy::OnFirstFrame();
}

void EnemyCodeMagneticDroid::Tick() {
    // Asked before hurt, so a droid that is both still falls. When only hurt, it returns below and
    // the field stays as it last was.
    if (isImmobilize()) return UpdateFalling();
    if (isHurt() || !IsLevelBeingPlayed()) return;

    GenericEnemy::Tick();
    if (!shouldRunUpdateInThisFrame) return;

    UpdateAction();
    UpdateHovering();
    UpdateMovement();
    UpdateMagneticAttraction();
}

void EnemyCodeMagneticDroid::UpdateAction() {
    const float dt = GameTime::deltaTime();
    bool shouldFly = false;
    if (currentTargetPosition) {
        LookAt(*currentTargetPosition, true);
        shouldFly = true;
    }

    // A target right at the edge of its reach is within it.
    const bool isWithinReach = currentTarget && LengthSquared(PlanarOffsetTo(currentTarget->position())) <=
                                                    attractionDistance * attractionDistance;
    // Reach overrides the flight chosen above, so it brakes while the field is on. A remembered
    // position without a current target only makes it fly.
    if (isWithinReach) {
        ToggleMagneticField(true);
        shouldFly = false;
    } else {
        ToggleMagneticField(false);
    }

    Vec3 v = velocity();
    if (shouldFly) {
        v += forward() * accel * dt;
        if (LengthSquared(v) > maxSpeed * maxSpeed) v = Normalized(v) * maxSpeed;
    } else {
        const Vec3 step = v * drag * dt;
        // With drag 10 and a frame of 0.02 s, the step is a fifth of v. Past 0.1 s it would
        // outgrow v and reverse it, so v becomes zero.
        v = LengthSquared(step) > LengthSquared(v) ? kZero : v - step;
    }
    SetVelocity(v);
}

void EnemyCodeMagneticDroid::UpdateHovering() {
    const float dt = GameTime::deltaTime();
    const float height = hitGround ? groundHit.point.y + hoverHeight : hoverHeight;
    Vec3 v = velocity();
    // One unit too low at damping 1 adds 0.02 in a frame of 0.02 s; above the height the term
    // turns negative.
    v.y += dt * damping * (height - position().y);
    SetVelocity(v);
}

void EnemyCodeMagneticDroid::UpdateMagneticAttraction() {
    if (!isMagneticFieldActivated_) return;

    // The pull is a change of speed given in every frame: given whole, a slow phone's field would pull half as hard.
    const float pull = attractionForce * GameTime::tunedFrames();
    for (const Ref<Entity>& entity : potentialTargets) {
        if (!entity || !entity->object().isActiveInScene()) continue;
        entity->AddForce(Normalized(Flat(position() - entity->position())) * pull, ForceMode::Force);
    }
}

void EnemyCodeMagneticDroid::UpdateFalling() {
    if (rigidbody) rigidbody->AddForce(Vec3{0, -fallingForce, 0} * Time::delta(), ForceMode::Force);
}

void EnemyCodeMagneticDroid::ToggleMagneticField(bool active) {
    isMagneticFieldActivated_ = active;
    if (active && !magneticFieldEffect->isPlaying()) magneticFieldEffect->Play();
    if (!active && magneticFieldEffect->isPlaying()) magneticFieldEffect->Stop();

    // Sound and damage follow what the effect reports, not the argument. The sound may be missing;
    // the effect and the trigger must be set.
    const bool isPlaying = magneticFieldEffect->isPlaying();
    if (magneticFieldSound_) {
        if (isPlaying && !magneticFieldSound_->isPlaying()) magneticFieldSound_->Play();
        if (!isPlaying) magneticFieldSound_->Stop();
    }
    magneticFieldDamageTrigger->object().SetActive(isPlaying);
}

void EnemyCodeMagneticDroid::StopMovement() {
    SetVelocity(kZero);
    if (rigidbody) rigidbody->SetVelocity(kZero);
}

void EnemyCodeMagneticDroid::OnStatusEffectAdded(StatusEffect& effect) {
    GenericEnemy::OnStatusEffectAdded(effect);
    if (!isImmobilize()) return;

    ToggleMagneticField(false);
    StopMovement();
}

void EnemyCodeMagneticDroid::OnGameCompletedOrGameOver() {
    GenericEnemy::OnGameCompletedOrGameOver();
    // Tick no longer reaches UpdateAction once the level isn't being played, so the field has to
    // be switched off here.
    ToggleMagneticField(false);
}

}  // namespace kova
