/*
 * Runs a heat gauge from 0 to 1 as a latch with two thresholds: `HeatUp` sets the overheat flag at
 * 1, and `Tick` clears it at 0. Between the two the flag keeps its last state, which also picks
 * the cooling rate.
 */
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"

#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(EntityWeapon_ProjectileWeapon, ControllableEntityWeapon) {
    KOVA_FIELDS(projectileWeapon, heatUpRate, heatDownRate_Normal, heatDownRate_Overheat);
}

void EntityWeapon_ProjectileWeapon::HeatUp() {
    SetHeatAmount(heatAmount_ + heatUpRate * Time::delta());
    // The clamp stops the gauge at exactly 1. At the default 0.2 that takes five seconds of
    // firing.
    if (heatAmount_ >= 1) isOverheat_ = true;
}

void EntityWeapon_ProjectileWeapon::Tick() {
    ControllableEntityWeapon::Tick();
    if (!isFiring) SetHeatAmount(heatAmount_ - heatDownRate() * Time::delta());
    if (heatAmount_ <= 0) isOverheat_ = false;
}

void EntityWeapon_ProjectileWeapon::OnDeactivated() {
    ControllableEntityWeapon::OnDeactivated();
    isFiring = false;
    isOverheat_ = false;
    heatAmount_ = 0;
}

}  // namespace kova
