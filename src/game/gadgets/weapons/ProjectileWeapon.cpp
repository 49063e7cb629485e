/*
 * Takes a shot from request to spawn: `FireAt` and automatic fire both end in `Fire(direction)`,
 * which picks the start and calls the virtual `SpawnProjectile`. The tracking gun hooks in at that
 * last step, while the group replaces `Fire` and passes the direction to its members.
 */
#include "game/gadgets/weapons/ProjectileWeapon.h"

#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/projectiles/TrackingProjectile.h"

namespace kova {

KOVA_TYPE(ProjectileWeapon, RangedWeapon) {
    KOVA_FIELDS(projectileTemplate, projectileSpeedMultiplier, projectileLifeMultiplier, firingPoint,
                fireEffectTemplate, randomizeFiringPosition, randomFiringPositionOffset);
}

// The length of this difference doesn't matter, as the spawner normalizes it. A group measures
// from its own firing point, so its members fire in parallel.
void ProjectileWeapon::FireAt(Vec3 position) { Fire(position - firingPoint->position()); }

void ProjectileWeapon::Fire(Vec3 direction) {
    if (!isEnabled()) return;
    SetLastFiringTime(Time::now());

    // Scatter moves only the start. The direction stays as given, so scattered shots fly parallel
    // instead of converging.
    const Vec3 start =
        randomizeFiringPosition ? ScatterAround(*firingPoint, randomFiringPositionOffset) : firingPoint->position();
    SpawnProjectile(projectileTemplate, start, direction, fireEffectTemplate, projectileSpeedMultiplier,
                    projectileLifeMultiplier);
}

void ProjectileWeapon::Tick() {
    // One shot a tick at most: with an interval of 0.1 and a frame of 0.25 seconds, one leaves,
    // not two.
    if (autoFire && hasIntervalPassed()) Fire();
}

KOVA_TYPE(ProjectileWeaponGroup, ProjectileWeapon) { KOVA_FIELDS(weapons); }

void ProjectileWeaponGroup::Fire(Vec3 direction) {
    // The inherited `Tick` paces the group by this time; unstamped, an automatic group would fire
    // at every tick.
    SetLastFiringTime(Time::now());
    for (const Ref<ProjectileWeapon>& weapon : weapons) weapon->Fire(direction);
}

KOVA_TYPE(TrackingProjectileWeapon, ProjectileWeapon) { KOVA_FIELDS(target); }

Ref<Projectile> TrackingProjectileWeapon::SpawnProjectile(Ref<Projectile> projectileTemplate, Vec3 firingPosition,
                                                          Vec3 direction, Ref<SceneObject> fireEffectTemplate,
                                                          float projectileSpeedMultiplier,
                                                          float projectileLifeMultiplier) {
    const Ref<Projectile> shot =
        ProjectileWeapon::SpawnProjectile(projectileTemplate, firingPosition, direction, fireEffectTemplate,
                                          projectileSpeedMultiplier, projectileLifeMultiplier);
    // Set even when null, which clears a target left on a reused shot. `ProjectileSpawnedEvent`
    // has already been raised by now, so its handlers can't rely on the target.
    if (const auto homing = shot.As<TrackingProjectile>()) homing->target = target;
    return shot;
}

}  // namespace kova
