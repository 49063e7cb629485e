/*
 * Runs the clock of a status effect and registers the effect enums and base types. The controller
 * calls Initialize before anything else, and Tick asks it to remove the effect when time is up.
 */
#include "game/entities/status/StatusEffect.h"

#include "game/entities/Entity.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

// Enumerator names are part of the lookup: the controller builds class names from ailments and
// boosts, and template names from sizes.
KOVA_ENUM(StatusAilmentType, Stun, Paralyze, BecomePlayer);
KOVA_ENUM(PowerBoostType, AttackBoost, DefenseBoost, SpeedBoost, AttackSpeedBoost, AttackDefenseBoost,
          DefenseSpeedBoost, TrinityBoost, EnergySaver, EnergyUltraSaver, AttackBoostL, DefenseBoostL, SpeedBoostL);
KOVA_ENUM(StatusEffectSize, Small, Medium, Large, XLarge);
KOVA_ENUM(StatusEffectPositionAnchor, Top, Center, Bottom);

KOVA_TYPE(StatusEffect, Component) { KOVA_FIELDS(duration, removeOnHurt, positionAnchor); }

KOVA_PLAIN_TYPE(StatusAilment, StatusEffect);
KOVA_PLAIN_TYPE(StatusEffect_Stun, StatusAilment);
KOVA_PLAIN_TYPE(StatusEffect_Paralyze, StatusAilment);

// Works only after Initialize, and only if the controller has an owner.
Entity& StatusEffect::owner() const { return *effectController_->owner; }

void StatusEffect::Initialize(StatusEffectController& controller, float duration) {
    effectController_ = controller;
    this->duration = duration;
    elapsedTime_ = 0;
}

void StatusEffect::Tick() {
    elapsedTime_ += Time::delta();
    // The comparison is strict: with a duration of 1 and ticks of 0.25, the fourth tick reaches 1
    // and the effect stays, and the fifth removes it. Removal recycles this object, so it comes
    // last.
    if (elapsedTime_ > duration && effectController_) effectController_->Remove(this);
}

}  // namespace kova
