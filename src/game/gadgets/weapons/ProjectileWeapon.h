#pragma once

#include "game/gadgets/weapons/RangedWeapon.h"

namespace kova {

class Projectile;

/// A gun: one kind of shot from one firing point. Disabled, it fires neither by itself nor on request.
class ProjectileWeapon : public RangedWeapon {
public:
    static void Describe(TypeBuilder<ProjectileWeapon>& type);

    Ref<Projectile> projectileTemplate;
    float projectileSpeedMultiplier = 1;
    float projectileLifeMultiplier = 1;
    Ref<SceneObject> firingPoint;
    Ref<SceneObject> fireEffectTemplate;
    bool randomizeFiringPosition = false;
    Vec3 randomFiringPositionOffset;  ///< Half-widths, in the firing point's frame.

    using RangedWeapon::Fire;
    void FireAt(Vec3 position) override;
    void Fire(Vec3 direction) override;

    void Tick() override;
};

/// Fires several guns in one direction. Each member decides for itself whether it is enabled.
class ProjectileWeaponGroup : public ProjectileWeapon {
public:
    static void Describe(TypeBuilder<ProjectileWeaponGroup>& type);

    std::vector<Ref<ProjectileWeapon>> weapons;

    using ProjectileWeapon::Fire;
    void Fire(Vec3 direction) override;
};

/// A gun that hands its target to the homing shots it fires.
class TrackingProjectileWeapon : public ProjectileWeapon {
public:
    static void Describe(TypeBuilder<TrackingProjectileWeapon>& type);

    Ref<SceneObject> target;

    Ref<Projectile> SpawnProjectile(Ref<Projectile> projectileTemplate, Vec3 firingPosition, Vec3 direction,
                                    Ref<SceneObject> fireEffectTemplate, float projectileSpeedMultiplier,
                                    float projectileLifeMultiplier) override;
};

}  // namespace kova
