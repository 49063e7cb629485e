/*
 * Switches the parts of Grax's body on and off and tells the electric field's damage trigger who
 * owns it. The toggles share one helper, so a part that is not assigned is skipped.
 */
#include "game/bosses/grax/EntityModel_Grax.h"

#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/HitBox.h"

namespace kova {

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

KOVA_TYPE(EntityModel_Grax, EntityModel) {
    KOVA_FIELDS(hitboxBinder, plasmaBlades, electricField, electricFieldDamageTrigger, powerUpEffect);
    KOVA_METHODS(TogglePlasmaBlades, ToggleElectricField, TogglePowerUpEffect);
}

void EntityModel_Grax::TogglePlasmaBlades(bool active) { SetActive(plasmaBlades, active); }

void EntityModel_Grax::ToggleElectricField(bool active) { SetActive(electricField, active); }

void EntityModel_Grax::TogglePowerUpEffect(bool active) { SetActive(powerUpEffect, active); }

// Without a damage trigger the owner is dropped, not kept for a trigger assigned later.
void EntityModel_Grax::InitializeElectricFieldDamageTrigger(Ref<Entity> ownerEntity) {
    if (electricFieldDamageTrigger) electricFieldDamageTrigger->ownerEntity = ownerEntity;
}

}  // namespace kova
