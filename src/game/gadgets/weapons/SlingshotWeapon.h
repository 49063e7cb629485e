#pragma once

#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ChargedShotWeapon.h"

namespace kova {

class Entity;

/// Serrin's slingshot: a stone on every release, and a fan of them when fully charged.
class SlingshotWeapon : public ChargedShotWeapon {
public:
    static void Describe(TypeBuilder<SlingshotWeapon>& type);

    float chargeProjectileAngleInterval = 20;  ///< Degrees between neighbouring stones.

    void OnActionButtonUp() override;
    void Shoot(Ref<SceneObject> target);
};

/// A stone that reports what it destroys.
class SlingshotBullet : public Projectile {
protected:
    void OnHitTarget(Entity& otherEntity) override;
};

}  // namespace kova
