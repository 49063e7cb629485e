/*
 * Runs Grax's fight as a set of states over one shared boss context, which holds the tuning, the
 * target and the chosen attack. Standby counts down to AttackDecision, which picks an attack and
 * sends it through PreAttack; the attack then plays, holds an opening and returns to Standby or to
 * another telegraph. Evade leads to CounterAttack, which skips the telegraph. Animator events move
 * the clip-driven states on, with a time limit in case none comes. States that switch on perfect
 * evade or subscribe to an event undo it in end(), so leaving early undoes it too.
 */
#include "game/bosses/grax/Enemy_Grax_States.h"

#include "engine/core/Random.h"
#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

namespace {

void FaceTarget(Enemy_Grax_BossMode& boss) {
    if (boss.currentTarget) boss.LookAt(boss.currentTarget->position(), true);
}

// Both Standby and PreAttack call this, because a telegraph can follow pins or a slash directly,
// with no Standby between to raise the blades and the field.
void SquareUp(Enemy_Grax_BossMode& boss) {
    boss.StopVelocity();
    if (boss.animationController) boss.animationController->ToggleAlertState(true);
    boss.TogglePlasmaBlades(true);
    boss.ToggleElectricField(true);
}

/// After pins: a target stuck by them is struck at once, after a telegraph; otherwise he stands by.
void ExitAfterPins(Enemy_Grax_BossMode& boss, AnyAIStateMachine& machine) {
    if (boss.IsCurrentTargetImmobilized()) return boss.StartAttackStandby<Enemy_Grax_State_MeleeAttack>();
    machine.changeState<Enemy_Grax_State_Standby>();
}

}  // namespace

// Standby

void Enemy_Grax_State_Standby::begin() {
    AIState::begin();
    SquareUp(*context);
    context->EnablePerfectEvade();
    attackCountdown = context->attackIntervalRange.GetRandomValue();
}

void Enemy_Grax_State_Standby::update(float deltaTime) {
    // Power-up is tested before the countdown, so it wins over an attack that falls due in the
    // same frame.
    if (context->ShouldPowerUp()) {
        machine->changeState<Enemy_Grax_State_PowerUp>();
        return;
    }
    FaceTarget(*context);
    attackCountdown -= deltaTime;
    if (attackCountdown <= 0) machine->changeState<Enemy_Grax_State_AttackDecision>();
}

void Enemy_Grax_State_Standby::end() {
    AIState::end();
    context->CancelPerfectEvade();
}

// AttackDecision

void Enemy_Grax_State_AttackDecision::begin() {
    AIState::begin();
    // Distances are compared squared: with a minimum of 5, a target 6 away gives 36 > 25 and gets
    // the blades, while one exactly 5 away counts as near. Near, the two draws give the blades
    // half the time and each kind of pins a quarter. Without a target he returns to Standby, which
    // draws a whole new wait.
    if (!context->currentTarget) {
        machine->changeState<Enemy_Grax_State_Standby>();
    } else if (context->SquaredDistanceToTarget() >
               context->pursueAttackDistanceMin * context->pursueAttackDistanceMin) {
        context->StartAttackStandby<Enemy_Grax_State_MeleeAttack>();
    } else if (Random::Value() > 0.5f) {
        if (Random::Value() > 0.5f) {
            context->StartAttackStandby<Enemy_Grax_State_ThrowPinsLinear>();
        } else {
            context->StartAttackStandby<Enemy_Grax_State_ThrowPinsRadial>();
        }
    } else {
        context->StartAttackStandby<Enemy_Grax_State_MeleeAttack>();
    }
}

// PreAttack

void Enemy_Grax_State_PreAttack::begin() {
    AIState::begin();
    preAttackStandbyStartTime = Time::now();
    SquareUp(*context);
    context->ShowPreAttackIndicator();
    context->EnablePerfectEvade();
}

void Enemy_Grax_State_PreAttack::update(float) {
    FaceTarget(*context);
    // The telegraph runs its full time even if the target is lost meanwhile; the attack that
    // follows deals with a missing target itself.
    if (Time::now() - preAttackStandbyStartTime <= context->preAttackStandbyDuration) return;

    if (const auto type = context->selectedAttackStateType()) {
        machine->changeState(*type);
    } else {
        machine->changeState<Enemy_Grax_State_Standby>();
    }
}

void Enemy_Grax_State_PreAttack::end() {
    AIState::end();
    context->CancelPerfectEvade();
}

// ThrowPinsLinear

void Enemy_Grax_State_ThrowPinsLinear::begin() {
    AIState::begin();
    // Zero makes the first pin due on the first update, provided the clock has already run past
    // the interval.
    lastThrowPinTime = 0;
    currentThrowPinCount = 0;
    elapsedCooldownDuration = 0;
    throwPinCount = context->throwPinLinearCountRange.GetRandomValue();
    context->StopVelocity();
    context->EnablePerfectEvade();
}

void Enemy_Grax_State_ThrowPinsLinear::update(float) {
    if (!context->currentTarget) return Exit();

    // With a count of 3 and an interval of 0.5, pins go at about 0, 0.5 and 1 second, and the
    // opening starts on the update after the last. A count of zero goes straight to the opening.
    if (currentThrowPinCount < throwPinCount) {
        context->LookAt(context->AimPoint(context->throwPinsLinearAimLookAheadTimeMultiplier), true);
        if (Time::now() - lastThrowPinTime > context->throwPinsLinearInterval) {
            context->TriggerThrowPinsLinear();
            lastThrowPinTime = Time::now();
            ++currentThrowPinCount;
        }
        return;
    }
    elapsedCooldownDuration += Time::delta();
    if (elapsedCooldownDuration > context->throwPinsLinearCooldownDuration) return Exit();
    // Renewed each frame with what is left, so the opening shrinks along with the cooldown: at 0.4
    // of a cooldown of 1, 0.6 remains.
    context->StayOpen(context->throwPinsLinearCooldownDuration - elapsedCooldownDuration);
}

void Enemy_Grax_State_ThrowPinsLinear::end() {
    AIState::end();
    context->CancelThrowPinsLinear();
    context->CancelPerfectEvade();
}

void Enemy_Grax_State_ThrowPinsLinear::Exit() { ExitAfterPins(*context, *machine); }

// The fan and the slash

void Enemy_Grax_State_ClipAttack::begin() {
    AIState::begin();
    elapsedCooldownDuration = 0;
    readyToCooldown = false;
    context->StopVelocity();
    animationController_ = context->animationController;
    if (animationController_) {
        // Dropping the handlers first keeps a repeated entry from subscribing them twice.
        Unsubscribe();
        FinishedEvent(*animationController_).Subscribe(this, &Enemy_Grax_State_ClipAttack::OnFinished);
        ReadyEvent(*animationController_).Subscribe(this, &Enemy_Grax_State_ClipAttack::OnReady);
    }
    // Comes after the subscriptions and the resets, so an event raised at once is neither missed
    // nor wiped out.
    Trigger();
    context->EnablePerfectEvade();
}

// A frozen animator never reaches the clip's event: past the longest wait the attack leaves as if it had come.
void Enemy_Grax_State_ClipAttack::update(float deltaTime) {
    // The event is raised on the animator instead of calling OnReady alone, so its other listeners
    // hear it too. OnReady then sets readyToCooldown, which keeps this from firing again. The test
    // stands before the target check, so losing the target does not hold it back.
    if (!readyToCooldown && machine->elapsedTimeInState() > kGraxClipPatience) {
        animationController_ ? ReadyEvent (*animationController_)() : OnReady();
    }
    // The cooldown stands still while there is no target and resumes where it stopped.
    if (!context->currentTarget) return;

    // The slash beam uses the fan's look-ahead too, and the turning goes on through the opening.
    context->LookAt(context->AimPoint(context->throwPinsRadialAimLookAheadTimeMultiplier), true);
    if (!readyToCooldown) return;

    elapsedCooldownDuration += deltaTime;
    if (elapsedCooldownDuration > cooldownDuration()) return Exit();
    context->StayOpen(cooldownDuration() - elapsedCooldownDuration);
}

void Enemy_Grax_State_ClipAttack::end() {
    AIState::end();
    if (animationController_) Unsubscribe();
    context->CancelPerfectEvade();
}

void Enemy_Grax_State_ClipAttack::Unsubscribe() {
    FinishedEvent(*animationController_).Unsubscribe(this, &Enemy_Grax_State_ClipAttack::OnFinished);
    ReadyEvent(*animationController_).Unsubscribe(this, &Enemy_Grax_State_ClipAttack::OnReady);
}

void Enemy_Grax_State_ClipAttack::OnReady() {
    context->StayOpen(cooldownDuration());
    readyToCooldown = true;
}

Event<>& Enemy_Grax_State_ThrowPinsRadial::ReadyEvent(AnimatorController_Grax& animator) const {
    return animator.ThrowPinsRadial_ReadyToThrowEvent;
}

Event<>& Enemy_Grax_State_ThrowPinsRadial::FinishedEvent(AnimatorController_Grax& animator) const {
    return animator.ThrowPinsRadial_FinishedEvent;
}

void Enemy_Grax_State_ThrowPinsRadial::Trigger() {
    context->ignoreDamageCollision = true;
    context->TriggerThrowPinsRadial();
}

void Enemy_Grax_State_ThrowPinsRadial::Exit() { ExitAfterPins(*context, *machine); }

Event<>& Enemy_Grax_State_PlasmaSlashBeam::ReadyEvent(AnimatorController_Grax& animator) const {
    return animator.PlasmaSlashBeam_ReadyToSpawnEvent;
}

Event<>& Enemy_Grax_State_PlasmaSlashBeam::FinishedEvent(AnimatorController_Grax& animator) const {
    return animator.PlasmaSlashBeam_FinishedEvent;
}

void Enemy_Grax_State_PlasmaSlashBeam::Trigger() { context->TriggerPlasmaSlashBeam(); }

void Enemy_Grax_State_PlasmaSlashBeam::Exit() {
    // Once powered up, he goes from combo to slash and back to a telegraphed combo, so while he
    // has a target this cycle passes through neither Standby nor the pins.
    if (context->currentTarget) return context->StartAttackStandby<Enemy_Grax_State_MeleeAttack>();
    machine->changeState<Enemy_Grax_State_Standby>();
}

// MeleeAttack

void Enemy_Grax_State_MeleeAttack::begin() {
    AIState::begin();
    isExitFromAttackState = false;
    elapsedCooldownDuration = 0;
    agent = context;
    animationController = context->animationController;
    if (animationController) {
        animationController->ComboAttackStateExitEvent.Subscribe(this,
                                                                 &Enemy_Grax_State_MeleeAttack::OnComboAttackStateExit);
        animationController->ReadyToContinueNextHitEvent.Subscribe(
            this, &Enemy_Grax_State_MeleeAttack::OnReadyToContinueNextHit);
    }
    context->StopVelocity();
    if (animationController) animationController->ToggleAlertState(true);
    context->TogglePlasmaBlades(true);
    if (context->combatWeapon) context->combatWeapon->StartAttack();
    context->EnablePerfectEvade();
}

void Enemy_Grax_State_MeleeAttack::update(float) {
    const Ref<Entity> target = context->currentTarget;
    if (target && context->combatWeapon) context->combatWeapon->SetNearestTarget(&target->object());
    if (!target) {
        machine->changeState<Enemy_Grax_State_Standby>();
        return;
    }
    if (!IsComboOver()) return;

    // A powered-up combo skips this state's cooldown; the slash beam brings its own opening.
    if (context->IsPowerUp()) {
        machine->changeState<Enemy_Grax_State_PlasmaSlashBeam>();
        return;
    }
    elapsedCooldownDuration += Time::delta();
    if (elapsedCooldownDuration > context->meleeAttackCooldownDuration) {
        machine->changeState<Enemy_Grax_State_Standby>();
        return;
    }
    context->StayOpen(context->meleeAttackCooldownDuration - elapsedCooldownDuration);
}

void Enemy_Grax_State_MeleeAttack::end() {
    AIState::end();
    if (animationController) {
        animationController->ComboAttackStateExitEvent.Unsubscribe(
            this, &Enemy_Grax_State_MeleeAttack::OnComboAttackStateExit);
        animationController->ReadyToContinueNextHitEvent.Unsubscribe(
            this, &Enemy_Grax_State_MeleeAttack::OnReadyToContinueNextHit);
    }
    // Without this, a hit already asked for could still follow after he has left the state.
    if (context->combatWeapon) context->combatWeapon->CancelNextHit();
    context->CancelPerfectEvade();
}

void Enemy_Grax_State_MeleeAttack::OnReadyToContinueNextHit() {
    if (!context->currentTarget) return;

    context->LookAt(context->currentTarget->position(), true);
    if (context->combatWeapon) context->combatWeapon->ContinueNextHit();
}

// Over once the animator has left the combo, or once a frozen animator has kept him waiting too long.
bool Enemy_Grax_State_MeleeAttack::IsComboOver() const {
    // The exit flag, once set, stays set, so IsAttacking() is asked as well in case the animator
    // has entered another attack since. With no animator nothing sets the flag, and the combo
    // counts as over only when the patience of 4 runs out.
    if (machine->elapsedTimeInState() > kGraxClipPatience) return true;
    return isExitFromAttackState && !(animationController && animationController->IsAttacking());
}

// Evade

void Enemy_Grax_State_Evade::begin() {
    AIState::begin();
    animationController_ = context->animationController;
    if (animationController_) {
        animationController_->EvadeFinishedEvent.Subscribe(this, &Enemy_Grax_State_Evade::OnEvadeAnimationFinished);
    }
    context->StartEvade();
    context->EnablePerfectEvade();
}

void Enemy_Grax_State_Evade::update(float) {
    FaceTarget(*context);
    // Timeout and event share one way out; leaving unsubscribes, so an event that comes late
    // changes nothing.
    if (machine->elapsedTimeInState() > kGraxClipPatience) OnEvadeAnimationFinished();
}

void Enemy_Grax_State_Evade::end() {
    AIState::end();
    if (animationController_) {
        animationController_->EvadeFinishedEvent.Unsubscribe(this, &Enemy_Grax_State_Evade::OnEvadeAnimationFinished);
    }
    context->CancelPerfectEvade();
}

void Enemy_Grax_State_Evade::OnEvadeAnimationFinished() { machine->changeState<Enemy_Grax_State_CounterAttack>(); }

// CounterAttack

void Enemy_Grax_State_CounterAttack::begin() {
    AIState::begin();
    const float near = context->counterAttackNearDistance;
    // The blades answer a stuck target or one closer than the near distance; at exactly that
    // distance the draw still takes place. With a near distance of 4 and a probability of 0.3, a
    // free target at 5 gives 25 >= 16 and gets the fan about three times in ten.
    if (!context->currentTarget) {
        machine->changeState<Enemy_Grax_State_Standby>();
    } else if (!context->IsCurrentTargetImmobilized() && context->SquaredDistanceToTarget() >= near * near &&
               Random::Value() < context->counterAttackThrowPinsProbability) {
        machine->changeState<Enemy_Grax_State_ThrowPinsRadial>();
    } else {
        machine->changeState<Enemy_Grax_State_MeleeAttack>();
    }
}

// PowerUp

void Enemy_Grax_State_PowerUp::begin() {
    AIState::begin();
    elapsedTime = 0;
    context->invulnerable = true;
    context->ActivatePowerUp();
}

void Enemy_Grax_State_PowerUp::update(float deltaTime) {
    elapsedTime += deltaTime;
    // He goes to the decision, not to Standby, so an attack follows without another countdown.
    if (elapsedTime > context->powerUpDuration) machine->changeState<Enemy_Grax_State_AttackDecision>();
}

void Enemy_Grax_State_PowerUp::end() {
    AIState::end();
    // Cleared in end(), so the invulnerability goes however the state is left.
    context->invulnerable = false;
}

// Hurt, stunned, beaten

void Enemy_Grax_State_Hurt::update(float) {
    if (!context->isHurt()) machine->changeState<Enemy_Grax_State_Standby>();
}

void Enemy_Grax_State_Immobilize::update(float) {
    if (!context->isImmobilize()) machine->changeState<Enemy_Grax_State_Standby>();
}

void Enemy_Grax_State_Defeated::begin() {
    AIState::begin();
    if (context->animationController) context->animationController->TriggerDefeated();
    context->StopVelocity();
    // Undoes what SquareUp and the power-up switched on. update() is empty, so nothing in this
    // state leads back into the fight.
    context->TogglePlasmaBlades(false);
    context->ToggleElectricField(false);
    context->CancelPerfectEvade();
    context->CancelPowerUp();
}

}  // namespace kova
