/*
 * Registers the fields of the soldiers' models with the type system, and ties the shield's barrier
 * and crash damage to the entity that carries them.
 */
#include "game/enemies/soldier/CodeSoldierModels.h"

#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HitBox.h"
#include "game/gadgets/gadgets/Barrier.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"

namespace kova {

KOVA_TYPE(CodeSoldierModel_Baton, EntityModel) { KOVA_FIELDS(hitboxBinder); }

KOVA_TYPE(CodeSoldierModel_Blaster, EntityModel) { KOVA_FIELDS(aimLine); }

KOVA_TYPE(CodeSoldierModel_MachineGun, EntityModel) { KOVA_FIELDS(machineGunAimBone, machineGunFiringPoint, aimLine); }

KOVA_TYPE(CodeSoldierModel_Shield, EntityModel) {
    KOVA_FIELDS(shieldBarrier, shieldCrashEffectGroup, shieldCrashDamageTrigger, shieldCrashStandbyEffect,
                shieldCrashAimIndicator);
}

void CodeSoldierModel_Shield::Initialize(Entity& ownerEntity) {
    shieldBarrier->entityTag = ownerEntity.entityTag;
    shieldCrashDamageTrigger->ownerEntity = ownerEntity;
    // Replaces the whole list, so tags set on the trigger earlier are dropped and only the
    // carrier's own tag is left.
    shieldCrashDamageTrigger->ignoreEntityTags = {ownerEntity.entityTag};
}

}  // namespace kova
