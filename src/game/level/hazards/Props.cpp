/*
 * Resets the stats of scenery as it is deactivated, so that it can be used again, and lets a
 * damaging crate kill itself on contact.
 */
#include "game/level/hazards/Props.h"

#include "game/entities/combat/DamageTrigger.h"

namespace kova {

KOVA_TYPE(Props, Entity) {
    KOVA_FIELDS(shouldResetStatsOnDeactivated, canHit_);
    KOVA_METHODS(SetCanHit);
}

void Props::OnDeactivated() {
    Entity::OnDeactivated();
    // Destroyed props are reset whatever the flag says; the flag decides for the rest.
    if (isDestroyed() || shouldResetStatsOnDeactivated) ResetStats();
}

KOVA_TYPE(Crate, Props) { KOVA_FIELDS(onStart); }

KOVA_TYPE(Crate_Damageable, Crate) { KOVA_FIELDS(damageTrigger, destroyOnContact); }

void Crate_Damageable::OnFirstFrame() {
    Crate::OnFirstFrame();
    damageTrigger->EntityDamagedEvent.Subscribe(this, &Crate_Damageable::OnEntityDamaged);
}

void Crate_Damageable::OnEntityDamaged() {
    if (destroyOnContact) Kill();
}

}  // namespace kova
