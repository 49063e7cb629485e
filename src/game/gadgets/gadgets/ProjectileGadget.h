#pragma once

#include "game/gadgets/gadgets/ChargeProjectileGadget.h"
#include "game/gadgets/gadgets/PlayerGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

/// A gadget that shoots on the press.
class ProjectileGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<ProjectileGadget>& type);

    Vec3 firingPositionOffset;  ///< Turned towards the target, when the shot is aimed at one.
    Ref<SceneObject> fireEffectTemplate;
    Vec3 firingEffectOffset;  ///< In the shot's frame.
    float firingInterval = 0.1f;
    bool autoAimNearestTarget = true;
    bool canShootWhenGroundedOnly = false;
    std::vector<ProjectileGadgetLevelStats> statsList;

    void OnActionButtonDown() override;
    void Cancel() override {}

    virtual Ref<Projectile> FireProjectile();

private:
    double lastFiringTime_ = 0;
};

/// A shot that reports its gadget's use itself, in the first frame of each flight.
class GadgetProjectile : public Projectile {
public:
    void OnActivated() override { isReported_ = false; }
    void Tick() override;
    void OnZoneEnter(Collider& other) override;

protected:
    virtual void ReportUse() = 0;

private:
    void ReportOnce();

    bool isReported_ = false;
};

/// Its destruction effect is an explosion, which is credited to the bomb's owner.
class FireBomb : public GadgetProjectile {
public:
    Ref<SceneObject> ShowDestructionEffect() override;

protected:
    void ReportUse() override;
};

/// Charges the power sources it touches.
class LightningBall : public GadgetProjectile {
public:
    static void Describe(TypeBuilder<LightningBall>& type);

    float electricPower = 1;

    void OnZoneEnter(Collider& other) override;

protected:
    void ReportUse() override;
};

}  // namespace kova
