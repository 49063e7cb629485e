/*
 * Registers two entity types that forward their damage, with their fields.
 */
#include "game/entities/combat/HurtBox.h"

namespace kova {

KOVA_TYPE(HurtBox, Entity) { KOVA_FIELDS(ownerEntity, canHit_); }

KOVA_TYPE(EntitySubstitute, Entity) { KOVA_FIELDS(originalEntity); }

}  // namespace kova
