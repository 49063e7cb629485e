/*
 * Holds the spawning steps that its guns share: take a shot from the template's pool, overwrite
 * what the last use left, show the effect, then announce the shot. Nothing here checks the
 * interval or whether the weapon is enabled; that is up to the callers.
 */
#include "game/gadgets/weapons/RangedWeapon.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(RangedWeapon, Component) {
    KOVA_FIELDS(ownerEntity, autoFire, firingInterval);
    KOVA_METHODS(Fire, FireAt);
}

void RangedWeapon::Fire() { Fire(forward()); }

Ref<Projectile> RangedWeapon::SpawnProjectile(Ref<Projectile> projectileTemplate, Vec3 firingPosition, Vec3 direction,
                                              Ref<SceneObject> fireEffectTemplate, float projectileSpeedMultiplier,
                                              float projectileLifeMultiplier) {
    // A spent shot waits in its template's pool for the next one.
    Pool::Create(projectileTemplate->object());
    const Ref<Projectile> shot = Pool::Spawn(projectileTemplate, firingPosition, LookRotation(direction));

    // Everything comes from the template, because a reused shot still bears the marks of its last shooter.
    shot->ownerEntity = ownerEntity ? ownerEntity : projectileTemplate->ownerEntity;
    // Owner and tag switch together, so a weapon without an owner fires with both of the
    // template's values.
    shot->entityTag = ownerEntity ? ownerEntity->entityTag : projectileTemplate->entityTag;
    // Only the template's speed counts, not its heading: a velocity of (3, 0, 4) with a multiplier
    // of 2 gives 10 along `direction`.
    shot->SetVelocity(Normalized(direction) * Length(projectileTemplate->velocity()) * projectileSpeedMultiplier);
    shot->life = projectileTemplate->life * projectileLifeMultiplier;

    SpawnEffect(fireEffectTemplate, firingPosition, kIdentity);
    // Raised after owner, tag, velocity and life are set, so handlers see this shot's values and
    // may change them.
    ProjectileSpawnedEvent(*shot);
    return shot;
}

Vec3 RangedWeapon::ScatterAround(const SceneObject& point, Vec3 halfWidths) {
    Vec3 offset;
    // Each axis is drawn on its own, so half-widths of (1, 0, 2) give a flat patch 2 wide and 4
    // long.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-halfWidths[axis], halfWidths[axis]);
    return OffsetFrom(point, offset);
}

}  // namespace kova
