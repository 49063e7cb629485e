/*
 * A soldier alternates between guarding behind its shield and a charged crash. The decision state
 * sends it to guard when it sees its target; the guard edges closer and hands over to the attack
 * once the target is near and the crash interval has passed. The attack charges, unleashes, waits
 * for the animation and goes back to the decision. Both states swap the soldier's defense
 * multiplier on entry and put it back on exit, so one has to end before the next begins. The time
 * of the last crash lives on the soldier, because it must outlast both states.
 */
#include "game/enemies/soldier/EnemyCodeSoldier_Shield.h"

#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/CodeSoldierShieldEquipment.h"

namespace kova {

KOVA_TYPE(EnemyCodeSoldier_Shield, EnemyCodeSoldier) {
    KOVA_FIELDS(shieldWeapon, shieldBarrier, shieldGuardRange, extraShieldGuardRange, shieldCrashRange,
                shieldCrashStandbyDuration, shieldCrashUnleashInterval, guardApproachDelay, guardMoveAccel,
                guardMoveSpeed, guardDefenseMultiplier);
}

void EnemyCodeSoldier_Shield::InitializeStateMachine() {
    EnemyCodeSoldier::InitializeStateMachine();
    stateMachine()
        ->AddStates<EnemyCodeSoldierState_Shield_AttackDecision, EnemyCodeSoldierState_Shield_Guard,
                    EnemyCodeSoldierState_Shield_ShieldAttack>();
}

void EnemyCodeSoldier_Shield::OnKilled(Ref<Entity> attacker) {
    EnemyCodeSoldier::OnKilled(attacker);
    // Neither a charge nor a raised guard outlives it.
    shieldWeapon->Cancel();
    shieldBarrier->Cancel();
}

bool EnemyCodeSoldier_Shield::IsGuarding() const { return shieldBarrier->isActivated(); }

void EnemyCodeSoldier_Shield::ActivateShieldGuard() { shieldBarrier->ToggleActive(true); }

void EnemyCodeSoldier_Shield::DeactivateShieldGuard() { shieldBarrier->ToggleActive(false); }

void EnemyCodeSoldier_Shield::ShieldCrashStandby() { shieldWeapon->ShieldCrashStandby(); }

void EnemyCodeSoldier_Shield::UnleashShieldCrash() {
    // Stamped at the crash, not at the start of the charge. With the defaults, a crash at 10 s
    // allows the next charge after 14 s, and that one lands at about 16 s.
    lastShieldCrashUnleashedTime = Time::now();
    shieldWeapon->UnleashShieldCrash();
}

bool EnemyCodeSoldier_Shield::IsShieldCrashCooldownCompleted() const {
    return Time::now() - lastShieldCrashUnleashedTime > shieldCrashUnleashInterval;
}

void EnemyCodeSoldierState_Shield_AttackDecision::update(float) {
    if (context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Shield_Guard>();
    } else {
        machine->changeState<EnemyCodeSoldierState_Seek>();
    }
}

void EnemyCodeSoldierState_Shield_Guard::begin() {
    agent_ = context.As<EnemyCodeSoldier_Shield>();
    // Unsubscribing first keeps a repeated entry from handling each hit twice.
    StopListening();
    context->HurtEvent.Subscribe(this, &EnemyCodeSoldierState_Shield_Guard::OnHurt);
    context->DamageBlockedEvent.Subscribe(this, &EnemyCodeSoldierState_Shield_Guard::OnDamageBlocked);
    context->movementSpeed = 0;
    // Saved before it is overwritten, as end() puts this value back.
    originalDefenseMultiplier_ = context->defenseMultiplier;
    context->defenseMultiplier = agent_->guardDefenseMultiplier;
    approachTargetCountdown_ = 0;
    isWithinAttackRange_ = false;
}

void EnemyCodeSoldierState_Shield_Guard::update(float deltaTime) {
    // Lowers the shield but stays in the state. Guard raises it again on the first frame back on
    // the ground.
    if (context->isAirborne()) return agent_->DeactivateShieldGuard();
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    const Vec3 target = context->currentTarget->position();
    // The extra range is slack beyond the attack range. With the defaults, a target at 6 is past 5
    // but still guarded against, and one at 7.5 sends the soldier seeking.
    if (!context->IsNearerThan(agent_->shieldGuardRange + agent_->extraShieldGuardRange, target)) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    isWithinAttackRange_ = context->IsNearerThan(agent_->shieldCrashRange, target);
    // Near but too early, the soldier keeps guarding and waits out the interval on the spot.
    if (isWithinAttackRange_ &&
        Time::now() - agent_->lastShieldCrashUnleashedTime > agent_->shieldCrashUnleashInterval) {
        machine->changeState<EnemyCodeSoldierState_Shield_ShieldAttack>();
    } else {
        Guard(deltaTime);
    }
}

void EnemyCodeSoldierState_Shield_Guard::Guard(float deltaTime) {
    // The frame that raises the shield does nothing else; turning and moving start on the next
    // one.
    if (!agent_->IsGuarding()) return agent_->ActivateShieldGuard();

    approachTargetCountdown_ -= deltaTime;
    const Vec3 target = context->currentTarget->position();
    context->TurnTowards(target);
    if (isWithinAttackRange_ || approachTargetCountdown_ > 0) {
        context->movementSpeed = 0;
        // Clearing the velocity stops it at once, where a zero movementSpeed alone would leave the
        // velocity set by earlier steps.
        context->SetVelocity(kZero);
        return;
    }

    context->movementSpeed = agent_->guardMoveSpeed;
    context->accel = agent_->guardMoveAccel;
    const Vec3 direction =
        context->velocityFollowTarget ? Normalized(context->PlanarOffsetTo(target)) : context->forward();
    // Speed builds up over frames: with an acceleration of 10 and a frame of 0.02 s, each step
    // adds 0.2.
    context->SetVelocity(context->velocity() + direction * context->accel * deltaTime);
}

void EnemyCodeSoldierState_Shield_Guard::OnHurt() {
    // The guard stays up: the hit only holds it where it is until the hurt is over.
    waitForHurtEndRoutine_.Stop();
    waitForHurtEndRoutine_ = context->Start(WaitForHurtEnd());
}

// Sets the full delay and does not add to it: a block with 0.4 s left brings the wait back to 1 s
// by default.
void EnemyCodeSoldierState_Shield_Guard::OnDamageBlocked() { approachTargetCountdown_ = agent_->guardApproachDelay; }

Routine EnemyCodeSoldierState_Shield_Guard::WaitForHurtEnd() {
    co_await While([this] { return context->isHurt(); });
    machine->changeState<EnemyCodeSoldierState_AttackDecision>();
}

void EnemyCodeSoldierState_Shield_Guard::StopListening() {
    context->HurtEvent.Unsubscribe(this, &EnemyCodeSoldierState_Shield_Guard::OnHurt);
    context->DamageBlockedEvent.Unsubscribe(this, &EnemyCodeSoldierState_Shield_Guard::OnDamageBlocked);
}

void EnemyCodeSoldierState_Shield_Guard::end() {
    StopListening();
    // The wait runs on the soldier, not on this state. Left alive, it would later pull the soldier
    // out of whatever state it had moved on to.
    waitForHurtEndRoutine_.Stop();
    agent_->DeactivateShieldGuard();
    context->defenseMultiplier = originalDefenseMultiplier_;
    agent_->shieldBarrier->Cancel();
}

void EnemyCodeSoldierState_Shield_ShieldAttack::begin() {
    agent_ = context.As<EnemyCodeSoldier_Shield>();
    animationController_ = context->animationController.As<AnimatorController_CodeSoldier_Shield>();
    AttackState::begin();
    context->movementSpeed = 0;
    // Needs the guard's end() to have run already, or the raised guard value would be saved here
    // as the original.
    originalDefenseMultiplier_ = context->defenseMultiplier;
    context->defenseMultiplier = agent_->guardDefenseMultiplier;
    agent_->ShieldCrashStandby();
    elapsedStandbyTime_ = 0;
    isShieldAttackUnleashed_ = false;
}

void EnemyCodeSoldierState_Shield_ShieldAttack::update(float deltaTime) {
    // Losing sight breaks off the charge as well as the crash, and end() then cancels the weapon.
    if (!context->SeesCurrentTarget()) {
        machine->changeState<EnemyCodeSoldierState_Seek>();
        return;
    }

    if (!isShieldAttackUnleashed_) {
        elapsedStandbyTime_ += deltaTime;
        // It follows the target only while charging. Once unleashed, the crash keeps its heading,
        // which gives the target a chance to sidestep.
        context->TurnTowards(context->currentTarget->position());
        if (elapsedStandbyTime_ >= agent_->shieldCrashStandbyDuration) {
            isShieldAttackUnleashed_ = true;
            agent_->UnleashShieldCrash();
        }
    } else if (!animationController_ || !animationController_->IsPlayingShieldCrash()) {
        machine->changeState<EnemyCodeSoldierState_AttackDecision>();
    }
}

// Stops only the weapon. The defense multiplier is put back in end().
void EnemyCodeSoldierState_Shield_ShieldAttack::OnInterrupted() { agent_->shieldWeapon->Cancel(); }

void EnemyCodeSoldierState_Shield_ShieldAttack::end() {
    AttackState::end();
    context->defenseMultiplier = originalDefenseMultiplier_;
    agent_->shieldWeapon->Cancel();
}

}  // namespace kova
