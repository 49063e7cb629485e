/*
 * Casts one ray along the forward axis of `origin` and leaves a decal only if it hits something
 * within `aimDistance`.
 */
#include "game/gadgets/projectiles/BulletHole.h"

#include "engine/physics/Physics.h"
#include "game/entities/Effects.h"

namespace kova {

KOVA_TYPE(BulletHole, Component) {
    KOVA_FIELDS(origin, obstacleLayers, bulletHoleEffectTemplate, aimDistance);
    KOVA_METHODS(Activate);
}

void BulletHole::Activate() {
    const auto hit =
        Physics::CastRay(origin->position(), origin->forward(), aimDistance, obstacleLayers, Triggers::Ignore);
    // Turning up onto the normal lays the decal flat against the surface, whatever its slope.
    if (hit) SpawnEffect(bulletHoleEffectTemplate, hit->point, RotationBetween(kUp, hit->normal));
}

}  // namespace kova
