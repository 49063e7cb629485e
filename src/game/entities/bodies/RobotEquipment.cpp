/*
 * Runs the robot's guns, laser, missiles and thruster from the phases of their action buttons. The
 * first three spend ammunition through UseAmmo, which lowers the count in their
 * RobotEquipmentStats and so restarts its reload delay; the thruster spends the robot's energy
 * instead. Weapons and gadgets advance the reload from their own Tick, so stats_ must be set
 * before they run. Held buttons repeat their handler, which is why those handlers recheck
 * ammunition, targets or energy on each call.
 */
#include "game/entities/bodies/RobotEquipment.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/combat/LockOnController.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(RobotEquipmentStats, Component) {
    KOVA_FIELDS(ammoTotal, ammoReloadDelay, ammoReloadRate, cooldownDuration);
    KOVA_METHODS(StartCooldown, OnAmmoConsumed, UpdateStats, SetCurrentAmmo);
}

void RobotEquipmentStats::SetCurrentAmmo(int ammo) {
    // Compared before clamping, so only a real decrease restarts the delay; the reload itself
    // passes through here with an equal or higher count.
    if (ammo < currentAmmo_) OnAmmoConsumed();
    currentAmmo_ = Clamp(ammo, 0, ammoTotal);
}

void RobotEquipmentStats::OnAmmoConsumed() {
    // The part of a round gained so far is lost with each shot.
    reloadedAmmoValue_ = 0;
    ammoReloadCountdown_ = ammoReloadDelay;
}

void RobotEquipmentStats::UpdateAmmoReload() {
    if (currentAmmo_ >= ammoTotal) return;
    if (ammoReloadCountdown_ > 0) {
        ammoReloadCountdown_ -= Time::delta();
        // The frame that uses up the delay reloads nothing yet; loading starts on the next one.
        return;
    }

    reloadedAmmoValue_ += ammoReloadRate * Time::delta();
    const int wholeRounds = int(reloadedAmmoValue_);
    // Carries the fraction over. At 90 rounds a second and 60 frames a second each frame gains
    // 1.5: one round is added and 0.5 waits, so the next frame adds two.
    reloadedAmmoValue_ -= float(wholeRounds);
    SetCurrentAmmo(currentAmmo_ + wholeRounds);
}

float RobotEquipmentStats::cooldownCountdownProgress() const {
    // Never started counts as finished, and a duration of zero must not reach the division. One
    // second into a cooldown of 4 the result is 0.75.
    if (!startCooldownTime_ || cooldownDuration <= 0) return 0;
    return 1 - Clamp01(float(Time::now() - *startCooldownTime_) / cooldownDuration);
}

KOVA_TYPE(RobotEquipmentButtonMapEntry) { KOVA_FIELDS(equipmentObject, buttonIconSprite); }

Ref<IRobotEquipment> RobotEquipmentButtonMapEntry::equipment() const {
    // An entry without an object yields null, so callers must check.
    return equipmentObject ? equipmentObject->Get<IRobotEquipment>() : nullptr;
}

KOVA_TYPE(RobotWeapon, PlayerWeapon) { KOVA_FIELDS(stats_); }

void RobotWeapon::Tick() {
    PlayerWeapon::Tick();
    stats_->UpdateAmmoReload();
}

KOVA_TYPE(RobotGadget, Gadget) { KOVA_FIELDS(stats_); }

KOVA_TYPE(RobotMachineGun, RobotWeapon) { KOVA_FIELDS(projectileWeapons); }

void RobotMachineGun::OnFirstFrame() {
    if (projectileWeapons.empty() || !projectileWeapons.front()) return;
    projectileWeapons.front()->ProjectileSpawnedEvent.Subscribe(this, [this] { UseAmmo(); });
}

void RobotMachineGun::OnActionButtonPressed() {
    // Also ends a burst in progress, because this runs again while the button is held.
    if (stats_->currentAmmo() <= 0) return Cancel();

    for (const Ref<ProjectileWeapon>& gun : projectileWeapons) {
        if (!gun) continue;
        // Aims anew on each call, so the guns follow a moving target; with none they look at a
        // point ahead of their own muzzle.
        gun->object().LookAt(nearestTarget() ? nearestTarget()->position() : gun->firingPoint->position() + forward());
        gun->SetEnabled(true);
    }
}

void RobotMachineGun::Cancel() {
    for (const Ref<ProjectileWeapon>& gun : projectileWeapons) {
        if (gun) gun->SetEnabled(false);
    }
}

KOVA_TYPE(RobotMegaLaser, RobotGadget) { KOVA_FIELDS(laserWeapon, activationDuration); }

void RobotMegaLaser::OnActionButtonDown() {
    // Pressing again during the beam neither extends it nor costs a second round.
    if (stats_->isCoolingdown() || stats_->currentAmmo() <= 0 || laserWeapon->isActivated()) return;

    laserWeapon->Activate();
    UseAmmo();
}

void RobotMegaLaser::Tick() {
    RobotGadget::Tick();
    // The end depends on time alone, so letting go of the button does not cut the beam short.
    if (laserWeapon->isActivated() && Time::now() > laserWeapon->lastActivationTime() + activationDuration) {
        laserWeapon->Deactivate();
    }
}

KOVA_TYPE(RobotMissileLauncher, RobotGadget) { KOVA_FIELDS(targetDetector, missileWeapons, lockOnControllers); }

int RobotMissileLauncher::maxLockOnTargetCount() const {
    // With 3 rounds left and 6 launchers, 3 targets can be locked.
    return std::min(stats_->currentAmmo(), int(missileWeapons.size()));
}

void RobotMissileLauncher::OnActionButtonPressed() {
    // Lost targets go first, so their places can be filled in the same call. UpdateLockOn runs
    // even when nothing new was found, to clear or shift the markers.
    DropLostTargets();
    if (std::ssize(lockedOnTargets_) < maxLockOnTargetCount()) LockOnToNewTargets();
    UpdateLockOn();
}

void RobotMissileLauncher::OnActionButtonUp() {
    DropLostTargets();
    if (lockedOnTargets_.empty()) return;

    for (std::size_t i = 0; i < std::min(lockedOnTargets_.size(), missileWeapons.size()); ++i) {
        // Target i goes to launcher i, and must be set before Fire. Each launch costs one round.
        missileWeapons[i]->target = lockedOnTargets_[i];
        missileWeapons[i]->Fire();
        UseAmmo();
    }
    CancelLockOn();
}

void RobotMissileLauncher::DropLostTargets() {
    // The others keep their order and move up: losing the first of three moves the second to
    // marker 0.
    std::erase_if(lockedOnTargets_,
                  [](const Ref<SceneObject>& target) { return !target || !target->isActiveInScene(); });
}

void RobotMissileLauncher::LockOnToNewTargets() {
    targetDetector->FindNearestTarget();
    for (const Ref<SceneObject>& target : targetDetector->detectedTargets()) {
        if (std::ssize(lockedOnTargets_) >= maxLockOnTargetCount()) return;
        // A target already locked is skipped, so it takes up one missile only.
        if (std::ranges::count(lockedOnTargets_, target) == 0) lockedOnTargets_.push_back(target);
    }
}

void RobotMissileLauncher::UpdateLockOn() {
    for (std::size_t i = 0; i < lockOnControllers.size(); ++i) {
        if (lockOnControllers[i])
            lockOnControllers[i]->SetTarget(i < lockedOnTargets_.size() ? lockedOnTargets_[i] : nullptr);
    }
}

void RobotMissileLauncher::CancelLockOn() {
    lockedOnTargets_.clear();
    UpdateLockOn();
}

KOVA_TYPE(RobotThruster, RobotGadget) {
    KOVA_FIELDS(robotEntity, robotCharacterController, energyConsumptionRate, minActivationEnergy, thrusterSound);
}

void RobotThruster::OnActionButtonDown() {
    // The minimum applies only to starting. With a minimum of 2, a thrust begun at 2.1 may run
    // down to zero, but one released at 1.5 cannot start again until the energy is back above 2.
    canActivate_ = robotEntity->energy() > minActivationEnergy;
    if (canActivate_) AudioManager::PlaySound(thrusterSound);
}

void RobotThruster::OnActionButtonPressed() {
    if (!canActivate_) return;

    robotEntity->SetEnergy(robotEntity->energy() - energyConsumptionRate * Time::delta());
    robotCharacterController->ChargeForward();
    // Running dry ends this thrust for good: energy refilled while the button is still held does
    // not resume it.
    canActivate_ = robotEntity->energy() > 0;
}

}  // namespace kova
