/*
 * Drives a spinning top that rolls at its target, lets blows glance off and fires in bursts. A
 * tick sets velocity, tilt and spin, then steps the weapon timers, and moves last. isSpinning, set
 * by Spin, decides whether ApplyDamage and isHookable let ordinary hits and hooks through. The
 * weapon timers feed back into Roll, which brakes during the warning and the burst. Being hurt or
 * the end of the game cuts a burst short.
 */
#include "game/enemies/spinner/EnemyCodeSpinner.h"

#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/ScanraGadget.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

namespace {

// Compared with a squared speed, so the top counts as moving above about 0.32.
constexpr float kMovingSquared = 0.1f;
constexpr float kWallNormalY = 0.01f;

bool IsWorldSlowed() {
    const Ref<ScanraGadget> scanra = ScanraGadget::instance();
    return scanra && scanra->isActivated();
}

}  // namespace

KOVA_TYPE(EnemyCodeSpinner, GenericEnemy) {
    KOVA_FIELDS(selfSpinningTarget, tiltTarget, spinAccel, maxSpinSpeed, tiltRange, accel, maxSpeed, drag,
                repulsionForce, contactEffectTemplate, deflectEffectTemplate, canFire, weapons,
                weaponsActivationIntervalMin, weaponsActivationIntervalMax, weaponsActivationDuration,
                weaponsActivationDelay, laserWeapons, isSpinning, currentSpinSpeed, isWeaponsActivated,
                weaponsActivationCountdown);
    KOVA_METHODS(ToggleWeapons);
}

void EnemyCodeSpinner::OnFirstFrame() {
    GenericEnemy::OnFirstFrame();
    SetNextWeaponsActivationInterval();
}

void EnemyCodeSpinner::Tick() {
    // Returning here also holds the warning countdown, but not the length of a burst, which is
    // measured with Time::now().
    if (isHurt() || isImmobilize() || !IsLevelBeingPlayed()) return;

    GenericEnemy::Tick();
    UpdateAction();
    if (canFire) UpdateFiring();
    UpdateMovement();
}

void EnemyCodeSpinner::UpdateAction() {
    const bool isSlowed = IsWorldSlowed();
    Roll(isSlowed);
    Tilt();
    Spin(isSlowed);
}

void EnemyCodeSpinner::Roll(bool isSlowed) {
    const bool rolls = isGrounded() && currentTargetPosition && !isSlowed && !isHurt() && !isWeaponsActivated &&
                       weaponsActivationCountdown <= 0;
    if (!rolls) return Brake(drag);

    const Vec3 heading = Normalized(PlanarOffsetTo(*currentTargetPosition));
    SetVelocity(ClampLength(velocity() + heading * accel * GameTime::deltaTime(), maxSpeed));
}

void EnemyCodeSpinner::Tilt() {
    if (LengthSquared(velocity()) <= kMovingSquared) return tiltTarget->SetRotation(Quat());

    const Vec3 planar = Flat(velocity());
    // Half of maxSpeed with a tiltRange of 1 gives 0.5, a lean of about 27 degrees; full speed
    // gives 45.
    const float amount = tiltRange * std::min(1.f, Length(planar) / maxSpeed);
    tiltTarget->SetRotation(RotationBetween(kUp, kUp + Normalized(planar) * amount));
}

void EnemyCodeSpinner::Spin(bool isSlowed) {
    // Drops at once when the world is slowed, while the speed below runs down over several ticks,
    // so blows count before the top has stopped turning.
    isSpinning = !isSlowed;
    const float targetSpeed = isSpinning ? maxSpinSpeed : 0;
    const float deltaTime = GameTime::deltaTime();
    // Closes a share of the gap each tick: with spinAccel 10 and ticks of 0.02 seconds, 0 goes to
    // 200 and then 360 of 1000.
    currentSpinSpeed = Lerp(currentSpinSpeed, targetSpeed, spinAccel * deltaTime);
    selfSpinningTarget->SetLocalRotation(selfSpinningTarget->localRotation() *
                                         AngleAxis(currentSpinSpeed * deltaTime, kUp));
}

void EnemyCodeSpinner::UpdateFiring() {
    if (!currentTarget) {
        // Losing the target calls off a warning, but a burst already running goes on to its end.
        weaponsActivationCountdown = 0;
    } else if (weaponsActivationCountdown > 0) {
        weaponsActivationCountdown -= GameTime::deltaTime();
        if (weaponsActivationCountdown <= 0) {
            weaponsActivationCountdown = 0;
            ToggleWeapons(true);
        }
    } else if (!isWeaponsActivated && Time::now() - lastWeaponsActivationTime > nextWeaponsActivationInterval) {
        // UpdateFiring turns the weapons on only at the end of a countdown, so
        // weaponsActivationDelay has to be above 0.
        weaponsActivationCountdown = weaponsActivationDelay;
    }

    if (isWeaponsActivated && Time::now() - lastWeaponsActivationTime > weaponsActivationDuration) ToggleWeapons(false);
}

void EnemyCodeSpinner::ToggleWeapons(bool activate) {
    if (isWeaponsActivated == activate) return;

    isWeaponsActivated = activate;
    for (const Ref<ProjectileWeapon>& gun : weapons) gun->object().SetActive(activate);
    for (const Ref<LaserWeapon>& laser : laserWeapons) activate ? laser->Activate() : laser->Deactivate();
    if (activate) {
        lastWeaponsActivationTime = Time::now();
    } else {
        SetNextWeaponsActivationInterval();
    }
    weaponsActivationCountdown = 0;
}

void EnemyCodeSpinner::SetNextWeaponsActivationInterval() {
    // Measured from the start of the last burst, hence the added duration: the defaults give 8 to
    // 10 seconds, which is 3 to 5 after the weapons go quiet.
    if (canFire)
        nextWeaponsActivationInterval =
            weaponsActivationDuration + Random::Range(weaponsActivationIntervalMin, weaponsActivationIntervalMax);
}

void EnemyCodeSpinner::ApplyDamage(const Damage& damage) {
    if (isImmobilize() || damage.breakDefense || !isSpinning) return GenericEnemy::ApplyDamage(damage);
    // A blow that does nothing shows it, so that a player sees he has to slow it down first.
    SpawnEffect(deflectEffectTemplate, damage.hitPosition);
}

void EnemyCodeSpinner::OnTargetDetected() {
    GenericEnemy::OnTargetDetected();
    SetNextWeaponsActivationInterval();
}

void EnemyCodeSpinner::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    GenericEnemy::OnHurt(attacker, shouldCancelAction);
    if (canFire) ToggleWeapons(false);
}

void EnemyCodeSpinner::OnGameCompletedOrGameOver() {
    GenericEnemy::OnGameCompletedOrGameOver();
    if (canFire) ToggleWeapons(false);
}

void EnemyCodeSpinner::OnContact(const Contact& collision) {
    GenericEnemy::OnContact(collision);
    if (collision.points.empty()) return;

    const ContactPoint& contact = collision.points.front();
    // Only near-vertical surfaces push the top away; the floor it rolls on has a normal that
    // points up.
    if (std::abs(contact.normal.y) >= kWallNormalY) return;

    SetVelocity(velocity() + Normalized(Flat(contact.normal)) * repulsionForce);
    SpawnEffect(contactEffectTemplate, contact.point);
}

}  // namespace kova
