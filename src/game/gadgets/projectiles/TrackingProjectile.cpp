/*
 * Turns the shot towards its target before the base tick, so that the frame's movement already
 * follows the new heading.
 */
#include "game/gadgets/projectiles/TrackingProjectile.h"

namespace kova {

KOVA_TYPE(TrackingProjectile, Projectile) { KOVA_FIELDS(target, targetAimSpeed, aimDelay); }

void TrackingProjectile::Tick() {
    UpdateTargetTracking();
    Projectile::Tick();
}

void TrackingProjectile::UpdateTargetTracking() {
    if (elapsedTime() > aimDelay && target && target->isActiveInScene()) {
        object().SetRotation(
            Lerp(rotation(), LookRotation(target->position() - position()), targetAimSpeed * Time::delta()));
    }
    // Runs without a target too, keeping the velocity along the facing at unchanged speed.
    SetVelocity(forward() * Length(velocity()));
}

}  // namespace kova
