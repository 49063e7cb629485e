/*
 * Sets off explosions after a delay or on demand, and passes them on to other explosive things. A
 * blast looks at each collider in its sphere: what can explode is told to, and other entities are
 * damaged and pushed if the owner rule and the optional validator allow it. Two zone components
 * act on what enters them, one taking away a prop's destruction effect and the other detonating
 * explosives.
 */
#include "game/level/hazards/Explosions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/hazards/Props.h"
#include "game/level/triggers/EntityValidator.h"

namespace kova {

KOVA_TYPE(ExplosionObject, Component) {
    KOVA_FIELDS(ownerEntity, shouldDamageOwnerEntity, explosionTargetLayers, explosionRadius, explosionDamage,
                breakDefense, explosionForce, explosionDelay);
    KOVA_METHODS(Explode);
}

void ExplosionObject::OnFirstFrame() { entityValidator_ = Get<EntityValidator>(); }

void ExplosionObject::OnActivated() {
    // Each activation clears the flag and starts the delay anew, so the same object can go off
    // again.
    isExploded_ = false;
    Start(DelayExplode());
}

Routine ExplosionObject::DelayExplode() {
    co_await Seconds(explosionDelay);
    Explode();
}

void ExplosionObject::Explode() {
    isExploded_ = true;
    for (const auto& collider :
         Physics::FindInSphere(position(), explosionRadius, explosionTargetLayers, Triggers::Ignore)) {
        // A prop is whole again as soon as it is gone, so its second collider would kill it twice.
        if (!collider->object().isActiveInScene()) continue;

        // Being explosible comes first: such a thing is set off without the owner or validator
        // test, and gets neither damage nor push from here.
        if (const auto explosible = collider->Get<IExplosible>()) {
            explosible->Explode();
        } else if (const auto entity = collider->Get<Entity>(); entity && CanDamage(*entity)) {
            entity->ApplyDamage({explosionDamage, entity->position(), ownerEntity, breakDefense});
            // The distance does not weaken the push, which is as strong at the rim as near the
            // centre.
            entity->AddForce(Normalized(Flat(entity->position() - position())) * explosionForce);
        }
    }
}

bool ExplosionObject::CanDamage(Entity& entity) const {
    if (ownerEntity == &entity && !shouldDamageOwnerEntity) return false;
    // Without a validator on this object, everyone but a spared owner can be hurt.
    return !entityValidator_ || entityValidator_->IsValidEntity(entity);
}

KOVA_TYPE(ExplosibleEntity, Entity) { KOVA_METHODS(Explode); }

KOVA_PLAIN_TYPE(ExplosionRemover, Component);

void ExplosionRemover::OnZoneEnter(Collider& other) {
    // The prop itself stays as it is; only the effect for its destruction is cleared.
    if (const auto prop = other.Get<Props>()) prop->destructionEffectTemplate = nullptr;
}

KOVA_PLAIN_TYPE(ExplosiveObjectDetonator, Component);

void ExplosiveObjectDetonator::OnZoneEnter(Collider& other) {
    if (const auto explosible = other.Get<IExplosible>()) explosible->Explode();
}

}  // namespace kova
