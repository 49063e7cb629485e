#include "game/gadgets/Blast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/entities/Entity.h"
#include "game/level/hazards/Explosions.h"

namespace kova {

void Blast::Detonate() const {
    for (const Ref<Collider>& collider : Physics::FindInSphere(center, radius, layers, Triggers::Ignore)) {
        const Ref<Entity> entity = collider->Get<Entity>();
        if (!entity || entity == attacker) continue;
        // A chain reaction may have sent it to its pool by now, which heals it: it would die a second time.
        if (!entity->object().isActiveInScene()) continue;

        const Vec3 outwards = Normalized(Flat(entity->position() - center));
        entity->ApplyDamage({damage, entity->position(), attacker});
        entity->AddForce(outwards * force);
    }
}

void CreditExplosion(Ref<SceneObject> effect, Ref<Entity> owner) {
    if (const auto explosion = effect ? effect->Get<ExplosionObject>() : nullptr) explosion->ownerEntity = owner;
}

}  // namespace kova
