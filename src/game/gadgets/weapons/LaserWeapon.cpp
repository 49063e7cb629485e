/*
 * Runs the charge and the switching on of the beam as one routine, which `Deactivate` can cut
 * short at either stage. `isActivated_` covers both, so a second `Activate` during the charge does
 * nothing.
 */
#include "game/gadgets/weapons/LaserWeapon.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/entities/Entity.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/level/hazards/Laser.h"

namespace kova {

KOVA_TYPE(LaserWeapon, Component) {
    KOVA_FIELDS(ownerEntity, laser, chargeEffect, chargeDuration);
    KOVA_METHODS(Activate, Deactivate);
}

void LaserWeapon::Activate() {
    if (isActivated_) return;
    if (ownerEntity) laser->ownerEntity = ownerEntity;
    activationRoutine_ = Start(ChargeAndFire());
}

void LaserWeapon::Deactivate() {
    if (!std::exchange(isActivated_, false)) return;
    // Stopped first, or a charge still waiting would go on to light the beam after the weapon was
    // turned off.
    activationRoutine_.Stop();
    laser->object().SetActive(false);
    SetPlayingWithSound(chargeEffect, false);
}

Routine LaserWeapon::ChargeAndFire() {
    isActivated_ = true;
    lastActivationTime_ = Time::now();
    // Without an effect `chargeDuration` isn't read, and the beam comes on at once.
    if (chargeEffect) {
        SetPlayingWithSound(chargeEffect, true);
        co_await Seconds(chargeDuration);
        SetPlayingWithSound(chargeEffect, false);
    }
    laser->object().SetActive(true);
    laser->UpdateLaser();  // Or its first frame would show the length it had last time.
}

}  // namespace kova
