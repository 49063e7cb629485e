/*
 * Hurts entities that touch its volume. Each contact passes the layer and `Spares` filters, then
 * brings damage, a push, ailments and the event, in that order.
 */
#include "game/entities/combat/DamageTrigger.h"

#include "engine/physics/Collider.h"
#include "game/entities/Effects.h"
#include "game/entities/combat/HurtBox.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

KOVA_TYPE(DamageTrigger, Component) {
    KOVA_FIELDS(ignoreEntityTags, ownerEntity, damage, damageForce, breakDefense, damageEffectTemplate,
                damageableObjectsLayers, statusAilments, statusAilmentDuration);
}

KOVA_PLAIN_TYPE(DamageTrigger_Continuous, DamageTrigger);

bool DamageTrigger::Spares(const Ref<Entity>& entity) const {
    // A hurt box is an entity of its own, so comparing with the owner alone would let the owner be
    // struck through it.
    const Ref<HurtBox> hurtBox = entity.As<HurtBox>();
    return entity == ownerEntity || (hurtBox && hurtBox->ownerEntity == ownerEntity) ||
           std::ranges::count(ignoreEntityTags, entity->entityTag) > 0;
}

void DamageTrigger::TryApplyDamage(Collider& other) {
    if (!isEnabled() || !damageableObjectsLayers.Contains(other.object().layer())) return;
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity || Spares(entity)) return;

    // At zero damage the hit and its effect are skipped, but the push, the ailments and the event
    // still follow.
    if (damage > 0) {
        entity->ApplyDamage({damage, position(), ownerEntity, breakDefense});
        SpawnEffect(damageEffectTemplate, entity->position());
    }
    // Normalised first, so the push doesn't grow with distance.
    entity->AddForce(Flat(Normalized(entity->position() - position()) * damageForce));
    InflictAilments(*entity, statusAilments, statusAilmentDuration);
    EntityDamagedEvent(*entity);
}

}  // namespace kova
