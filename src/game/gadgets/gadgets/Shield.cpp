/*
 * Sorts what enters the zone: projectiles are killed, grenades are pushed along the shield's
 * forward, and the rest is ignored. Only the first two raise HitEntityEvent.
 */
#include "game/gadgets/gadgets/Shield.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/entities/Entity.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(Shield, Component) { KOVA_FIELDS(deflectForce); }

void Shield::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    if (entity.As<Projectile>()) {
        entity->Kill();
    } else if (entity.As<Grenade>()) {
        const Ref<RigidBody> body = entity->rigidbody;
        // Incoming speed is cleared first, so the impulse alone decides how the grenade leaves.
        body->SetVelocity(kZero);
        body->AddForce(forward() * deflectForce, ForceMode::Impulse);
    } else {
        return;
    }
    HitEntityEvent(*entity);
}

}  // namespace kova
