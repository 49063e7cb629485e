#pragma once

#include "game/gadgets/gadgets/ChargeProjectileGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

class BoxCollider;
class CurveBullet;

/// Fires a bullet that the player steers in slow motion, with the camera riding behind it. The shot is free, but
/// steering drains energy. `Cancel` drops only the aim: steering outlasts a pause.
class CurveBulletGadget : public ChargeProjectileGadget {
public:
    static void Describe(TypeBuilder<CurveBulletGadget>& type);

    Vec3 targetRotationOffset;     ///< How the camera looks down on the bullet, in degrees.
    float transitionDuration = 2;  ///< Of the camera's turn back.
    float slowDownTimeScale = 0.3f;
    float minActivationEnergy = 2;
    float energyConsumptionRate = 3;  ///< A real second.

    bool isActivated() const { return isActivated_; }
    Ref<CurveBullet> curveBullet() const { return curveBullet_; }

    void OnActionButtonDown() override;
    Ref<Projectile> FireProjectile() override;

    void CancelGadget();  ///< Ends the steering; the bullet flies on straight.
    void ToggleActive(bool isActivated);
    void ToggleSlowDown(bool slowDown);

    void OnDeactivated() override { CancelGadget(); }
    void Tick() override;

private:
    bool isActivated_ = false;
    Ref<CurveBullet> curveBullet_;
};

/// It moves itself, so leave `autoMove` off. Every frame of steering adds a sideways push, so it gathers speed.
class CurveBullet : public Projectile {
public:
    static void Describe(TypeBuilder<CurveBullet>& type);

    Ref<BoxCollider> bulletCollider;
    bool isCurving = true;
    float colliderSizeDelay = 0.2f;  ///< It starts slim, to get clear of the shooter.

    void Activate(Ref<CurveBulletGadget> gadget);
    void IncreaseColliderSize();

    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    Ref<CurveBulletGadget> curveBulletGadget_;
    Quat initialRotation_;
    Vec3 authoredVelocity_;
    Vec3 authoredColliderSize_;
};

}  // namespace kova
