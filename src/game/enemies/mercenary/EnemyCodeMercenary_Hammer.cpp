/*
 * Gives the hammer mercenary its charged ground smash, its combo and the choice between them. The
 * smash state keeps the time and calls the weapon through the mercenary: standby starts the
 * charge, the weapon's Tick builds up the dash force, and the unleash spends it as a push forward.
 * A routine then shows the smash effect and finishes by calling Cancel. Cancel is the common way
 * out, reached from the routine, an interruption, the end of the state and death, so it has to
 * stand being called repeatedly and at any stage.
 */
#include "game/enemies/mercenary/EnemyCodeMercenary_Hammer.h"

#include "engine/core/Random.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"
#include "game/entities/ControllableEntity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/helpers/MathHelper.h"

namespace kova {

KOVA_TYPE(Weapon_CodeMercenaryHammer, Weapon_CodeMercenaryCombo) {
    KOVA_FIELDS(characterController, animatorController, dashForceMin, dashForceMax, dashForceChargeRate, energyCost,
                hammerSmashEffectDuration, hammerSmashAimIndicatorLengthMin, hammerSmashAimIndicatorLengthMax,
                hammerSmashEffectDelay);
    KOVA_METHODS(OnHammerSmashFinished);
}

Ref<AnimatorController_CodeMercenary_Melee> Weapon_CodeMercenaryHammer::comboAnimator() const {
    return animatorController;
}

void Weapon_CodeMercenaryHammer::OnEntityModelSet(EntityModel& model) {
    const auto hammer = Ref(model).As<CodeMercenaryModel_Hammer>();
    // A model of another kind leaves the effect references as they were. They may be empty, which
    // is why the toggles test them.
    if (!hammer) return;

    hammerSmashEffectGroup_ = hammer->hammerSmashEffectGroup;
    hammerSmashStandbyEffect_ = hammer->hammerSmashStandbyEffect;
    hammerSmashAimIndicator_ = hammer->hammerSmashAimIndicator;
    hammerChargeEffect_ = hammer->hammerChargeEffect;
    SetHitboxBinder(hammer->hitboxBinder);
}

void Weapon_CodeMercenaryHammer::Tick() {
    CombatWeapon::Tick();
    if (!isHammerSmashStandbying_) return;

    // With the defaults, a two-second charge brings the force from 50 to about 70; the cap of 200
    // would take 15 seconds.
    currentDashForce_ = Clamp(currentDashForce_ + dashForceChargeRate * Time::delta(), dashForceMin, dashForceMax);
    UpdateHammerSmashAimIndicator();
}

void Weapon_CodeMercenaryHammer::Cancel() {
    // Cleared first so that Tick stops charging. The force itself stays as it is until the next
    // standby resets it.
    isHammerSmashStandbying_ = false;
    DeactivateHammerSmashEffect();
    ToggleHammerSmashStandbyEffect(false);
    if (animatorController) animatorController->HammerSmash_Cancel();
    ResetCharacterController();
}

void Weapon_CodeMercenaryHammer::HammerSmashStandby() {
    isHammerSmashStandbying_ = true;
    animatorController->HammerSmash_Standby();
    ToggleHammerSmashStandbyEffect(true);
    ToggleHammerChargeEffect(true);
    // Reset before the indicator is drawn, so that it starts at its shortest and not at the length
    // of the last charge.
    currentDashForce_ = dashForceMin;
    UpdateHammerSmashAimIndicator();
}

void Weapon_CodeMercenaryHammer::UnleashHammerSmash() {
    // Freezes the force at what Tick last reached, which is the value used for the push below.
    isHammerSmashStandbying_ = false;
    // An owner that is not a PlayerEntity, such as the mercenary, pays nothing.
    if (const auto player = ownerEntity.As<PlayerEntity>()) player->SetEnergy(player->energy() - energyCost);
    animatorController->HammerSmash_Unleash();
    ownerEntity->AddForce(ownerEntity->forward() * currentDashForce_, ForceMode::Force);
    ActivateHammerSmashEffect();
    ToggleHammerSmashStandbyEffect(false);
}

void Weapon_CodeMercenaryHammer::ActivateHammerSmashEffect() {
    // An effect still showing is ended along with its routine; otherwise the old routine would
    // call Cancel in the middle of the new smash.
    if (hammerSmashEffectGroup_ && hammerSmashEffectGroup_->isActive()) DeactivateHammerSmashEffect();
    hammerSmashEffectActivationRoutine_ = Start(ShowHammerSmashEffect());
}

Routine Weapon_CodeMercenaryHammer::ShowHammerSmashEffect() {
    co_await Seconds(hammerSmashEffectDelay);
    ToggleHammerSmashEffectGroup(true);
    const double shownAt = Time::now();
    co_await Until([this, shownAt] { return Time::now() - shownAt >= hammerSmashEffectDuration; });
    // Cancel stops whatever routine this handle holds, and here that would be the very one still
    // running. Emptying the handle first lets Cancel run to its end.
    hammerSmashEffectActivationRoutine_ = {};
    Cancel();
}

void Weapon_CodeMercenaryHammer::DeactivateHammerSmashEffect() {
    // Cancel also comes here when no smash was unleashed, so this relies on an empty handle
    // accepting Stop.
    hammerSmashEffectActivationRoutine_.Stop();
    hammerSmashEffectActivationRoutine_ = {};
    ToggleHammerChargeEffect(false);
    ToggleHammerSmashEffectGroup(false);
}

void Weapon_CodeMercenaryHammer::ToggleHammerSmashStandbyEffect(bool active) {
    if (hammerSmashStandbyEffect_) hammerSmashStandbyEffect_->SetActive(active);
    if (hammerSmashAimIndicator_) hammerSmashAimIndicator_->SetActive(active);
}

void Weapon_CodeMercenaryHammer::ToggleHammerChargeEffect(bool active) {
    if (hammerChargeEffect_) hammerChargeEffect_->SetActive(active);
}

void Weapon_CodeMercenaryHammer::ToggleHammerSmashEffectGroup(bool active) {
    if (hammerSmashEffectGroup_) hammerSmashEffectGroup_->SetActive(active);
}

void Weapon_CodeMercenaryHammer::ResetCharacterController() {
    if (characterController) characterController->canMove = true;
}

void Weapon_CodeMercenaryHammer::UpdateHammerSmashAimIndicator() {
    if (!hammerSmashAimIndicator_) return;

    Vec3 scale = hammerSmashAimIndicator_->localScale();
    // Only the length changes; width and height keep the model's scale. With the defaults, a force
    // of 70 lies 20 of 150 along the range, which gives a length of 0.2 out of 1.5.
    scale.z = MathHelper::Map(currentDashForce_, dashForceMin, dashForceMax, hammerSmashAimIndicatorLengthMin,
                              hammerSmashAimIndicatorLengthMax);
    hammerSmashAimIndicator_->SetLocalScale(scale);
}

// The mercenary

KOVA_TYPE(EnemyCodeMercenary_Hammer, EnemyCodeMercenary) {
    KOVA_FIELDS(weapon, attackRange, hammerSmashRange, hammerSmashStandbyDuration, hammerSmashUnleashInterval);
}

void EnemyCodeMercenary_Hammer::InitializeStateMachine() {
    EnemyCodeMercenary::InitializeStateMachine();
    stateMachine()
        ->AddStates<EnemyCodeMercenaryState_Hammer_AttackDecision, EnemyCodeMercenaryState_Hammer_Attack,
                    EnemyCodeMercenaryState_Hammer_HammerSmash>();
}

void EnemyCodeMercenary_Hammer::HammerSmashStandby() { weapon->HammerSmashStandby(); }

void EnemyCodeMercenary_Hammer::UnleashHammerSmash() {
    // Counted from the unleash and not from the start of the charge.
    lastHammerSmashUnleashedTime = Time::now();
    weapon->UnleashHammerSmash();
}

bool EnemyCodeMercenary_Hammer::IsHammerSmashCooldownCompleted() const {
    // The last time starts at 0, so with the default interval this is false until the clock has
    // passed 4 seconds, even if no smash has been made.
    return Time::now() - lastHammerSmashUnleashedTime > hammerSmashUnleashInterval;
}

void EnemyCodeMercenary_Hammer::OnKilled(Ref<Entity> attacker) {
    EnemyCodeMercenary::OnKilled(attacker);
    // Death can come in the middle of a charge or a smash, and this ends the charge and hides its
    // effects.
    if (weapon) weapon->Cancel();
}

// Its states

void EnemyCodeMercenaryState_Hammer_AttackDecision::update(float) {
    // The base update makes the same test but does not report whether it changed state, so calling
    // it would not keep the roll below from following.
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
    } else if (Random::Range(0, 4) >= 2) {
        machine->changeState<EnemyCodeMercenaryState_Hammer_Attack>();
    } else {
        machine->changeState<EnemyCodeMercenaryState_Hammer_HammerSmash>();
    }
}

Ref<CombatWeapon> EnemyCodeMercenaryState_Hammer_Attack::comboWeapon() const {
    return context.As<EnemyCodeMercenary_Hammer>()->weapon;
}

void EnemyCodeMercenaryState_Hammer_HammerSmash::begin() {
    AttackState::begin();
    agent_ = context.As<EnemyCodeMercenary_Hammer>();
    animationController_ = context->animationController.As<AnimatorController_CodeMercenary_Hammer>();
    context->movementSpeed = 0;
    // Saved here and put back in end(), so the two must pair up. A second begin without an end
    // between them would save the false set below and leave sidestepping off for good.
    couldEvade_ = context->canEvade;
    context->canEvade = false;
    if (context->invisible()) context->BeInvisible(false);
    agent_->HammerSmashStandby();
    elapsedStandbyTime_ = 0;
    isHammerSmashUnleashed_ = false;
}

void EnemyCodeMercenaryState_Hammer_HammerSmash::update(float deltaTime) {
    // Once unleashed, losing sight of the target no longer matters; it waits for the animation to
    // finish and then tires.
    if (isHammerSmashUnleashed_) {
        if (!animationController_->IsPlayingHammerSmash()) context->TriggerTiredness(true);
        return;
    }
    // Tested before the turn below, which reads the target's position. Leaving here ends the
    // state, and end() cancels the charge.
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeMercenaryState_Seek>();
        return;
    }

    elapsedStandbyTime_ += deltaTime;
    // It aims through the first half of the charge, and is committed for the second.
    if (elapsedStandbyTime_ < agent_->hammerSmashStandbyDuration / 2) {
        context->TurnTowards(context->currentTarget->position());
    }
    if (elapsedStandbyTime_ < agent_->hammerSmashStandbyDuration) return;

    // Sends later updates into the branch at the top, so one visit unleashes one smash.
    isHammerSmashUnleashed_ = true;
    agent_->UnleashHammerSmash();
}

// Stops only the weapon. Sidestepping stays off until end() gives it back.
void EnemyCodeMercenaryState_Hammer_HammerSmash::OnInterrupted() { agent_->weapon->Cancel(); }

void EnemyCodeMercenaryState_Hammer_HammerSmash::end() {
    AttackState::end();
    // Leaving early also cuts off the effect routine, which by default runs for about 1.1 seconds
    // after the unleash: a delay of 0.1 and then 1 of showing.
    agent_->weapon->Cancel();
    context->canEvade = couldEvade_;
}

}  // namespace kova
