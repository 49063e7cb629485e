#pragma once

#include "engine/physics/Collider.h"

namespace kova {

class Entity;

/// A laser or a flame meeting something: the rules that the two have in common.
struct BeamStrike {
    Vec3 start;
    Vec3 direction;
    RayHit hit;

    /// The entity that was struck, unless it is `owner` or one of its hurt boxes. None while the game is paused: hurt
    /// windows run in real time, so a beam would otherwise drain its target behind a menu.
    Ref<Entity> FindVictim(const Ref<Entity>& owner) const;
    /// Sideways out of the beam, or along it for someone dead on its axis. Not always a unit long.
    Vec3 pushDirection() const;

    static bool ShootDown(Entity& victim);  ///< False when it is no projectile.
    static bool CanDamage(const Entity& victim, float damageInterval, double lastDamageTime);
};

}  // namespace kova
