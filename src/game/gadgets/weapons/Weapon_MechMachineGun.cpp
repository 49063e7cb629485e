/*
 * Splits each shot in two: a held button only raises `shouldFire_`, and the animator's event after
 * posing fires it. Heat builds at each held frame, shot or no shot, until the gauge fills and the
 * gun cancels itself.
 */
#include "game/gadgets/weapons/Weapon_MechMachineGun.h"

#include "game/entities/EntityModel.h"
#include "game/entities/bodies/VornaxMech.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(Weapon_MechMachineGun, EntityWeapon_ProjectileWeapon) {
    KOVA_FIELDS(modelBinder, animatorController, startFiringDelay);
}

void Weapon_MechMachineGun::OnFirstFrame() {
    if (modelBinder) {
        modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_MechMachineGun::OnModelSet);
        // Called by hand too, for a model that was set before the subscription.
        OnModelSet();
    }
    animatorController->LateUpperPartUpdateEvent.Subscribe(this, &Weapon_MechMachineGun::OnUpperPartPosed);
}

void Weapon_MechMachineGun::OnModelSet() {
    if (const auto mech = modelBinder->selectedEntityModel().As<EntityModel_VornaxMech>()) {
        projectileWeapon->firingPoint = mech->machineGunFiringPoint;
    }
}

void Weapon_MechMachineGun::OnActionButtonDown() {
    if (!isOverheat()) buttonDownTime_ = Time::now();
}

void Weapon_MechMachineGun::OnActionButtonPressed() {
    if (isOverheat()) return;

    isFiring = true;
    // With a delay of 0.1, a press at 10.00 only animates and heats at 10.05, and may ask for a
    // shot at 10.12.
    if (Time::now() - buttonDownTime_ > startFiringDelay && projectileWeapon->hasIntervalPassed()) shouldFire_ = true;
    animatorController->MachineGun_StartFiring();
    HeatUp();
    // This also drops a shot requested a few lines above, and clears `isFiring` so that cooling
    // can begin.
    if (isOverheat()) Cancel();
}

void Weapon_MechMachineGun::OnUpperPartPosed() {
    // Lowering the flag as it is read gives one shot for each request, however often the event
    // comes.
    if (std::exchange(shouldFire_, false)) projectileWeapon->Fire(projectileWeapon->firingPoint->forward());
}

void Weapon_MechMachineGun::Cancel() {
    isFiring = false;
    shouldFire_ = false;
    animatorController->MachineGun_EndFiring();
}

}  // namespace kova
