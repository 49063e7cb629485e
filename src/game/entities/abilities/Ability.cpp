/*
 * Switches powers on and off and runs them each frame while on. ToggleAbility decides from the
 * activation type, SetShouldActivateAbility stores the result and shows or hides the effect, and
 * Tick then calls ActivateAbility. LastingAbility adds a second flag for whether its power is
 * applied, so TogglePower runs on changes and not every frame.
 */
#include "game/entities/abilities/Ability.h"

#include "game/entities/Entity.h"

namespace kova {

KOVA_ENUM(AbilityActivationType, Undefined, HealthPercentage, FromStart, SpecificEvent);

KOVA_TYPE(Ability, Component) {
    KOVA_FIELDS(owner, abilityEffect, activationType, hpPercentThreshold);
    KOVA_METHODS(SetShouldActivateAbility, ToggleAbility);
}

void Ability::OnFirstFrame() {
    Initialize();
    // Hidden before the first toggle, which may show it again straight away.
    if (abilityEffect) abilityEffect->SetActive(false);
    ToggleAbility();
}

void Ability::Initialize() {
    if (owner && activationType == AbilityActivationType::HealthPercentage) {
        owner->HurtEvent.Subscribe(this, &Ability::ToggleAbility);
    }
}

void Ability::Tick() {
    if (shouldActivateAbility_) ActivateAbility();
}

void Ability::SetShouldActivateAbility(bool shouldActivate) {
    shouldActivateAbility_ = shouldActivate;
    if (abilityEffect) abilityEffect->SetActive(shouldActivate);
}

bool Ability::HasReachHealthRequirement() const {
    // The threshold itself counts: at 0.5, 5 of 10 hit points qualify and 6 don't.
    return hpPercentThreshold >= float(owner->hp()) / float(owner->hpMax);
}

// A health power is switched either way by this check. Types other than these two are left
// unchanged and wait for SetShouldActivateAbility.
void Ability::ToggleAbility() {
    if (activationType == AbilityActivationType::HealthPercentage)
        SetShouldActivateAbility(HasReachHealthRequirement());
    if (triggerFromStart()) SetShouldActivateAbility(true);
}

KOVA_PLAIN_TYPE(LastingAbility, Ability);

void LastingAbility::ToggleAbility() {
    if (triggerFromStart() && isImmediate()) {
        // Each call flips the power, so the first one, on the first frame, turns it on.
        SetShouldActivateAbility(!shouldActivateAbility());
        SetHasActivated(shouldActivateAbility());
    } else if (!hasActivated_ || HasReachHealthRequirement()) {
        // An applied power must go on watching for full health, so a later hurt never switches it off.
        Ability::ToggleAbility();
    }
}

void LastingAbility::ActivateAbility() {
    // The first tick only applies the power; the check for full health starts with the next.
    if (!hasActivated_) return SetHasActivated(true);
    if (triggerFromStart() || owner->hp() < owner->hpMax) return;

    SetHasActivated(false);
    SetShouldActivateAbility(false);
}

void LastingAbility::SetHasActivated(bool hasActivated) {
    hasActivated_ = hasActivated;
    TogglePower(hasActivated);
}

KOVA_TYPE(Ability_AttackUp, LastingAbility) { KOVA_FIELDS(attackMultiplier); }

void Ability_AttackUp::TogglePower(bool active) {
    // Saved on activation, so switching off returns to the value in force just before, such as 1
    // to 2 and back to 1.
    if (active) originalAttackMultiplier_ = owner->attackMultiplier;
    owner->attackMultiplier = active ? attackMultiplier : originalAttackMultiplier_;
}

KOVA_TYPE(Ability_DefenseUp, LastingAbility) { KOVA_FIELDS(defenseMultiplier); }

void Ability_DefenseUp::TogglePower(bool active) {
    if (active) originalDefenseMultiplier_ = owner->defenseMultiplier;
    owner->defenseMultiplier = active ? defenseMultiplier : originalDefenseMultiplier_;
}

KOVA_TYPE(Ability_HealthRegen, Ability) { KOVA_FIELDS(hpRecoverRate); }

void Ability_HealthRegen::ActivateAbility() {
    // Hit points are whole, so fractions carry over: at 3 per second and frames of 0.25 seconds,
    // 0.75 heals nothing, then 1.5 heals 1 and keeps 0.5.
    hpRecoveryAmount_ += hpRecoverRate * Time::delta();
    const int wholePoints = int(hpRecoveryAmount_);
    hpRecoveryAmount_ -= float(wholePoints);

    owner->SetHp(owner->hp() + wholePoints);
    if (owner->hp() >= owner->hpMax) SetShouldActivateAbility(false);
}

}  // namespace kova
