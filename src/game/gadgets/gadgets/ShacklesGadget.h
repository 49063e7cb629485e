#pragma once

#include "game/entities/Entity.h"
#include "game/gadgets/gadgets/ChargeProjectileGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

/// Throws a pair of shackles, one after the other, for one payment. The thrower stands still from the press until the
/// second has left.
class ShacklesGadget : public ChargeProjectileGadget {
public:
    static void Describe(TypeBuilder<ShacklesGadget>& type);

    static inline AppState<bool> targetHit;  ///< One of the latest pair, whoever threw it, has caught something.

    Ref<SceneObject> firstProjectileSpawner;
    Ref<SceneObject> secondProjectileSpawner;
    float firstProjectileDelay = 0.1f;
    float secondProjectileDelay = 0.1f;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;
    Ref<Projectile> FireProjectile() override;

    void OnDeactivated() override;

private:
    Routine ThrowPair();

    bool isThrowing_ = false;
    int projectileThrownAmount_ = 0;  ///< Of the current pair.
};

/// Holds the first enemy that the pair hits, makes it forget its target and turns it towards a neighbour.
class Shackles : public Projectile {
public:
    static void Describe(TypeBuilder<Shackles>& type);

    EntityDamageType damageType = EntityDamageType::Light;

protected:
    void OnHitTarget(Entity& otherEntity) override;
};

}  // namespace kova
