/*
 * Applies boosts to the multipliers of an entity and takes them back when they end. The controller
 * calls OnAdded once the boost is in its list and OnRemoved once it has left it, and both the stat
 * and the energy boosts rely on that order. Stat boosts may overlap and share a multiplier, while
 * energy boosts push each other out.
 */
#include "game/entities/status/PowerBoosts.h"

#include "game/entities/ControllableEntity.h"
#include "game/entities/Effects.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

KOVA_TYPE(PowerBoostStatusEffect, StatusEffect) { KOVA_FIELDS(activationEffectTemplate, activationEffectOffset); }

void PowerBoostStatusEffect::OnAdded() { SpawnEffect(activationEffectTemplate, position() + activationEffectOffset); }

// A renewal restarts the clock and shows the effect again, but doesn't go through OnAdded, so the
// multipliers stay as they are.
void PowerBoostStatusEffect::ReActivate() {
    StatusEffect::ReActivate();
    SpawnEffect(activationEffectTemplate, position() + activationEffectOffset);
}

KOVA_TYPE(StatBoostStatusEffect, PowerBoostStatusEffect) {
    KOVA_FIELDS(attackMultiplier, defenseMultiplier, speedMultiplier);
}

KOVA_PLAIN_TYPE(StatusEffect_AttackBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_AttackBoostL, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_DefenseBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_DefenseBoostL, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_SpeedBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_SpeedBoostL, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_AttackDefenseBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_AttackSpeedBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_DefenseSpeedBoost, StatBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_TrinityBoost, StatBoostStatusEffect);

// Multipliers are assigned, not multiplied: a second boost of 2 leaves the stat at 2, not 4, and
// the latest boost added decides the value.
void StatBoostStatusEffect::OnAdded() {
    PowerBoostStatusEffect::OnAdded();

    Entity& entity = owner();
    if (boostedStats() & kAttack) entity.attackMultiplier = attackMultiplier;
    if (boostedStats() & kDefense) entity.defenseMultiplier = defenseMultiplier;
    if (boostedStats() & kSpeed) entity.speedMultiplier = speedMultiplier;
}

// If an attack boost ends while an attack and speed boost runs, the name search still finds
// "Attack" and the multiplier is left alone.
void StatBoostStatusEffect::OnRemoved() {
    Entity& entity = owner();
    if (IsLastBoostOf(kAttack, "Attack")) entity.attackMultiplier = entity.initialAttackMultiplier;
    if (IsLastBoostOf(kDefense, "Defense")) entity.defenseMultiplier = entity.initialDefenseMultiplier;
    if (IsLastBoostOf(kSpeed, "Speed")) entity.speedMultiplier = entity.initialSpeedMultiplier;
}

// Trinity is asked for separately because its name contains none of the stat words although it
// boosts all three. The ending boost must already be off the list, or it would find itself.
bool StatBoostStatusEffect::IsLastBoostOf(Stat stat, std::string_view statWord) const {
    const StatusEffectController& others = *effectController();
    return (boostedStats() & stat) && !others.HasEffectWithName(statWord) && !others.HasEffectWithName("Trinity");
}

KOVA_TYPE(EnergyBoostStatusEffect, PowerBoostStatusEffect) { KOVA_FIELDS(energyMultiplier); }

KOVA_PLAIN_TYPE(StatusEffect_EnergySaver, EnergyBoostStatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_EnergyUltraSaver, EnergyBoostStatusEffect);

void EnergyBoostStatusEffect::OnAdded() {
    PowerBoostStatusEffect::OnAdded();

    const Ref<StatusEffectController> controller = effectController();
    // This boost is already listed, so the search gives an older one if there is any. That one
    // must go before the values are set, since its OnRemoved resets them: a saver at 0.5 first
    // returns the player to the initial multiplier, then the new boost sets its own.
    if (const auto oldest = controller->GetEffect<EnergyBoostStatusEffect>(); oldest != this)
        controller->Remove(oldest);
    if (const Ref<ControllableEntity> player = controller->controllableEntity()) {
        player->energySaving = true;
        player->energyMultiplier = energyMultiplier;
    }
}

void EnergyBoostStatusEffect::OnRemoved() {
    // The controller gives a controllable entity only for players, so on other owners the boost
    // changes nothing.
    if (const Ref<ControllableEntity> player = effectController()->controllableEntity()) {
        player->energySaving = false;
        player->energyMultiplier = player->initialEnergyMultiplier;
    }
}

}  // namespace kova
