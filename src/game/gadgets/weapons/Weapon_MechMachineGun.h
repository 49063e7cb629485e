#pragma once

#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"

namespace kova {

class AnimatorController_VornaxMech;
class EntityModelBinder;

/// The mech's machine gun. Shots wait for the upper body to be posed, so that they leave along the barrel.
class Weapon_MechMachineGun : public EntityWeapon_ProjectileWeapon {
public:
    static void Describe(TypeBuilder<Weapon_MechMachineGun>& type);

    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_VornaxMech> animatorController;
    float startFiringDelay = 0.1f;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;

    void OnFirstFrame() override;

private:
    void OnModelSet();
    void OnUpperPartPosed();

    double buttonDownTime_ = 0;
    bool shouldFire_ = false;
};

}  // namespace kova
