/*
 * Ties a soldier's senses, hurts and animation to a state machine. Each tick runs the current
 * state, then locomotion, then the animator. Noises, sightings and hits arrive as callbacks that
 * may switch the state from outside: a noise leads to an inspection, and a target leads to the
 * alert. The machine is created on the first frame, so the callbacks test for it before they use
 * it.
 */
#include "game/enemies/soldier/EnemyCodeSoldier.h"

#include "game/enemies/core/AstarPathMover.h"
#include "game/enemies/core/Sensing.h"
#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(EnemyCodeSoldier, GuardEnemy) {
    KOVA_FIELDS(animationController);
    KOVA_METHODS(TryInspect);
}

void EnemyCodeSoldier::OnFirstFrame() {
    GuardEnemy::OnFirstFrame();
    InitializeStateMachine();
    UpdateAnimator();
    // A target found before the state machine existed couldn't start the alert, so it is announced
    // again now that the machine is there.
    if (currentTarget) OnTargetDetected();
}

void EnemyCodeSoldier::InitializeStateMachine() {
    stateMachine_ =
        std::make_unique<AIStateMachine<EnemyCodeSoldier>>(*this, std::make_unique<EnemyCodeSoldierState_Standby>());
    // No attack state is added here; a variant adds its own after calling this.
    stateMachine_->AddStates<EnemyCodeSoldierState_Idle, EnemyCodeSoldierState_Patrol, EnemyCodeSoldierState_Alert,
                             EnemyCodeSoldierState_Inspect, EnemyCodeSoldierState_Seek>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyCodeSoldier::OnStateChanged);
}

void EnemyCodeSoldier::Tick() {
    GuardEnemy::Tick();
    if (!shouldRunUpdateInThisFrame) return;

    // The state goes first because it sets movementSpeed, which the animator then shows in the
    // same frame.
    stateMachine_->update(GameTime::deltaTime());
    UpdateLocomotion();
    UpdateAnimator();
}

void EnemyCodeSoldier::UpdateAnimator() {
    if (!animationController || !animationController->isLive()) return;

    animationController->UpdateGrounded(isGrounded());
    animationController->UpdatePlanarSpeed(movementSpeed);
    animationController->UpdateSpeed(velocity());
    animationController->UpdateFalling(IsFalling());
}

void EnemyCodeSoldier::TryInspect(Vec3 position) {
    if (!stateMachine_ || isHurt() || isDestroyed() || currentTarget) return;
    // Only a soldier that is idle or on patrol goes to look, so a second noise doesn't redirect an
    // inspection that has begun.
    if (!stateMachine_->IsIn<EnemyCodeSoldierState_Idle>() && !stateMachine_->IsIn<EnemyCodeSoldierState_Patrol>())
        return;

    // Must be set before the change of state, since the inspect state reads it in begin().
    inspectPosition = position;
    stateMachine_->changeState<EnemyCodeSoldierState_Inspect>();
}

void EnemyCodeSoldier::OnSensorDetected(EntitySenseTrigger& senseTrigger) {
    TryInspect(senseTrigger.HeardPoint(position()));
    Log::Info("Sensor detected");
}

void EnemyCodeSoldier::OnTargetDetected() {
    GuardEnemy::OnTargetDetected();
    // A soldier that is already seeking carries on. Any other state gives way to the alert.
    if (currentTarget && stateMachine_ && !stateMachine_->IsIn<EnemyCodeSoldierState_Seek>()) RestartAlert();
}

void EnemyCodeSoldier::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    GuardEnemy::OnHurt(attacker, shouldCancelAction);
    if (animationController && shouldCancelAction && hurtDuration > 0) animationController->StartHurt();
    // A hit during the alert aims the walk at where the target is now, in place of where it was
    // first noticed.
    if (currentTarget && stateMachine_ && stateMachine_->IsIn<EnemyCodeSoldierState_Alert>()) RestartAlert();
}

// The callers must make sure that there is a current target. The alert's position can be filled in
// only once changeState has returned the state, so begin() is called by hand afterwards to start
// the walk afresh.
void EnemyCodeSoldier::RestartAlert() {
    const auto alert = stateMachine_->changeState<EnemyCodeSoldierState_Alert>();
    alert->inspectPosition = currentTarget->position();
    alert->begin();
}

void EnemyCodeSoldier::StandBy() {
    if (stateMachine_) stateMachine_->changeState<EnemyCodeSoldierState_Standby>();
}

Ref<AlertAnimatorController> EnemyCodeSoldier::alertAnimator() const { return animationController; }

}  // namespace kova
