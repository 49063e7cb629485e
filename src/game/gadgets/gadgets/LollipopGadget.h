#pragma once

#include "game/entities/Entity.h"
#include "game/gadgets/gadgets/ChargeProjectileGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

/// Throws a stick that flies on from its first victim to others that the owner can see.
class LollipopGadget : public ChargeProjectileGadget {
public:
    Ref<Projectile> FireProjectile() override;
};

class LollipopStick : public Projectile {
public:
    static void Describe(TypeBuilder<LollipopStick>& type);

    EntityDamageType damageType = EntityDamageType::Light;  ///< Of the hurt it causes when it has no damage.
    int maxLockOnTargetCount = 1;

    /// Where to go after the first hit. Only the first `maxLockOnTargetCount` are kept.
    void SetLockOnTargets(std::vector<Ref<SceneObject>> targets);

    void OnCreate() override;
    void OnDeactivated() override;

protected:
    void ApplyStatusAilmentsToTarget(Entity& otherEntity) override;
    void OnHitTarget(Entity& otherEntity) override;

private:
    void AimAtNextTarget();

    std::vector<Ref<SceneObject>> lockOnTargets_;
    bool authoredDestroyOnHit_ = true;
};

}  // namespace kova
