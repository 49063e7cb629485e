#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class Projectile;

/// Turns a request to fire into a pooled shot with its owner, side, speed and life filled in.
class RangedWeapon : public Component {
public:
    static void Describe(TypeBuilder<RangedWeapon>& type);

    Event<Projectile&> ProjectileSpawnedEvent;

    Ref<Entity> ownerEntity;
    bool autoFire = false;
    float firingInterval = 0.5f;  ///< Paces automatic fire only: `Fire` never asks.

    double lastFiringTime() const { return lastFiringTime_; }  ///< Scaled time.
    void SetLastFiringTime(double time) { lastFiringTime_ = time; }
    bool hasIntervalPassed() const { return Time::now() - lastFiringTime_ > firingInterval; }

    virtual void FireAt(Vec3 position) = 0;
    virtual void Fire(Vec3 direction) = 0;
    virtual void Fire();  ///< Along the weapon's own forward, not the firing point's.

    virtual Ref<Projectile> SpawnProjectile(Ref<Projectile> projectileTemplate, Vec3 firingPosition, Vec3 direction,
                                            Ref<SceneObject> fireEffectTemplate, float projectileSpeedMultiplier,
                                            float projectileLifeMultiplier);

protected:
    /// A random place in the box of `halfWidths` around `point`, turned as that is.
    static Vec3 ScatterAround(const SceneObject& point, Vec3 halfWidths);

private:
    double lastFiringTime_ = 0;
};

}  // namespace kova
