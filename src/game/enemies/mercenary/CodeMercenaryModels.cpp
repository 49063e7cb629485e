/*
 * Registers the mercenary models and ties the hammer smash's damage to whoever wears the model.
 */
#include "game/enemies/mercenary/CodeMercenaryModels.h"

#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HitBox.h"

namespace kova {

KOVA_TYPE(CodeMercenaryModel, EntityModel) { KOVA_FIELDS(evadeEffect); }

KOVA_TYPE(CodeMercenaryModel_Hammer, CodeMercenaryModel) {
    KOVA_FIELDS(hammerSmashEffectGroup, hammerSmashDamageTrigger, hammerSmashStandbyEffect, hammerSmashAimIndicator,
                hammerChargeEffect, hitboxBinder);
}

void CodeMercenaryModel_Hammer::Initialize(Entity& ownerEntity) {
    hammerSmashDamageTrigger->ownerEntity = ownerEntity;
    // Replaces the whole list, so a model given a new owner no longer spares the former owner's
    // side.
    hammerSmashDamageTrigger->ignoreEntityTags = {ownerEntity.entityTag};
}

KOVA_TYPE(CodeMercenaryModel_Staff, CodeMercenaryModel) { KOVA_FIELDS(hitboxBinder); }

}  // namespace kova
