/*
 * Runs a droid that watches, patrols, seeks and attacks, by handing each frame to a state machine
 * and passing events from the game on to it. Tick lets the current state decide, then applies the
 * movement, then updates the animator. A target seen or a hurt taken on alert restarts the alert
 * at the target's position. The machine is built on the first frame, so handlers that can run
 * earlier test for it.
 */
#include "game/enemies/droid/EnemyCodeDroid.h"

#include "game/enemies/droid/EnemyCodeDroidAnimationController.h"
#include "game/enemies/droid/EnemyCodeDroidStates.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(EnemyCodeDroid, WalkingEnemy) {
    KOVA_FIELDS(animationController, targetLostIdleDuration, lostTargetDuration, reachIdlePositionDistance,
                idleRotationTweenDuration, shootProbability, throwGrenadeProbility, shootRange, extraShootRange,
                throwGrenadeRange, projectileWeapon, firingInterval, firingCoolDownDuration, firingDuration,
                canThrowGrenade, grenadeTemplate, grenadePositioner, throwAngle, throwTargetPositionOffset,
                defaultThrowDistance, throwTargetPositionIndicatorTemplate, throwTargetPositionIndicatorOffset);
}

void EnemyCodeDroid::OnFirstFrame() {
    WalkingEnemy::OnFirstFrame();
    InitializeStateMachine();
    UpdateAnimator();
    // A target found before the machine existed could not start the alert then, so it is announced
    // again now.
    if (currentTarget) OnTargetDetected();
}

void EnemyCodeDroid::InitializeStateMachine() {
    CreateMachineWithoutAttacks();
    // Has to follow the call above, which creates the machine these states are added to.
    stateMachine_->AddStates<EnemyCodeDroid_AttackDecision, EnemyCodeDroid_Shoot, EnemyCodeDroid_ThrowGrenade>();
}

// Starts the machine in Standby and adds the states for watching, walking and chasing, none of
// which attacks.
void EnemyCodeDroid::CreateMachineWithoutAttacks() {
    stateMachine_ = std::make_unique<AIStateMachine<EnemyCodeDroid>>(*this, std::make_unique<EnemyCodeDroid_Standby>());
    stateMachine_->AddStates<EnemyCodeDroid_Idle, EnemyCodeDroid_Patrol, EnemyCodeDroid_Alert, EnemyCodeDroid_Seek>();
    stateMachine_->onStateChanged.Subscribe(this, &EnemyCodeDroid::OnStateChanged);
}

// The order matters: the state sets the speed cap, UpdateLocomotion applies it, and the animator
// then shows the result. When mayThink() is false all of it is skipped, the base's tick included.
void EnemyCodeDroid::Tick() {
    if (!mayThink()) return;

    WalkingEnemy::Tick();
    stateMachine_->update(GameTime::deltaTime());
    UpdateLocomotion();
    UpdateAnimator();
}

// The longer reach counts: with a shootRange of 10 and a throwGrenadeRange of 15 this gives 15, or
// 10 when it can't throw.
float EnemyCodeDroid::GetAttackRange() const {
    return canThrowGrenade ? std::max(shootRange, throwGrenadeRange) : shootRange;
}

void EnemyCodeDroid::StartShoot() {
    if (animationController) animationController->StartShoot();
}

void EnemyCodeDroid::EndShoot() {
    if (animationController) animationController->EndShoot();
}

// Answered by the animation controller, not by the current state, so a droid without a controller
// never counts as shooting.
bool EnemyCodeDroid::IsShooting() const { return animationController && animationController->IsShooting(); }

bool EnemyCodeDroid::isThrowing() const { return stateMachine_ && stateMachine_->IsIn<EnemyCodeDroid_ThrowGrenade>(); }

void EnemyCodeDroid::UpdateAnimator() {
    if (animationController) animationController->UpdateAnimator();
}

// Updates the animator itself, because an immobilized droid's Tick returns before it gets there.
void EnemyCodeDroid::StopMovement() {
    movementSpeed = 0;
    UpdateAnimator();
}

void EnemyCodeDroid::GiveUp() {
    LostCurrentTarget();
    stateMachine_->changeState<EnemyCodeDroid_Standby>();
}

void EnemyCodeDroid::OnTargetDetected() {
    WalkingEnemy::OnTargetDetected();
    // Without a machine the alert is left to OnFirstFrame.
    if (currentTarget && stateMachine_) RestartAlert();
}

// The hurt clip needs a hurt that cancels the action and lasts some time. Only a droid already on
// alert starts over, towards where its target is now; in other states the machine carries on as it
// was.
void EnemyCodeDroid::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    WalkingEnemy::OnHurt(attacker, shouldCancelAction);
    if (animationController && shouldCancelAction && hurtDuration > 0) animationController->StartHurt();
    if (currentTarget && stateMachine_ && stateMachine_->IsIn<EnemyCodeDroid_Alert>()) RestartAlert();
}

// Needs a current target, which both callers test. The position is filled in before begin(), so
// the alert starts out with the new one even if the droid was already in that state.
void EnemyCodeDroid::RestartAlert() {
    const auto alert = stateMachine_->changeState<EnemyCodeDroid_Alert>();
    alert->inspectPosition = currentTarget->position();
    alert->begin();
}

void EnemyCodeDroid::OnDeactivated() {
    WalkingEnemy::OnDeactivated();
    // Only its clip ends a throw, and that won't be playing when the droid comes back.
    if (isThrowing()) stateMachine_->changeState<EnemyCodeDroid_Standby>();
}

void EnemyCodeDroid::OnGameCompletedOrGameOver() {
    WalkingEnemy::OnGameCompletedOrGameOver();
    stateMachine_->changeState<EnemyCodeDroid_Standby>();
}

void EnemyCodeDroid::OnStatusEffectAdded(StatusEffect& effect) {
    WalkingEnemy::OnStatusEffectAdded(effect);
    if (isImmobilize()) StopMovement();
}

void EnemyCodeDroid::OnVisible(VisibilityEventRelay& sender) {
    WalkingEnemy::OnVisible(sender);
    if (animationController) animationController->animator->SetEnabled(true);
}

// A throw keeps the animator running out of view, because only its clip ends the throw; switched
// off, the droid would stay stuck in that state.
void EnemyCodeDroid::OnInvisible(VisibilityEventRelay& sender) {
    WalkingEnemy::OnInvisible(sender);
    if (animationController && !isThrowing()) animationController->animator->SetEnabled(false);
}

}  // namespace kova
