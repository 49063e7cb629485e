/*
 * Turns calls from Grax's fight into animator parameters, and turns clip and state callbacks back
 * into events that the fight subscribes to. Clip events arrive at the relay, which forwards them
 * to the controller; state exits arrive through the two state behaviours. Combo control runs on
 * two triggers and one bool, which are cleared again on entering each hit.
 */
#include "game/bosses/grax/AnimatorController_Grax.h"

#include "game/entities/Entity.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

KOVA_TYPE(AnimatorController_Grax, AnimatorController_CodeSoldier) {
    KOVA_FIELDS(combatWeapon);
    KOVA_METHODS(TriggerDefeated, TriggerEvade, TriggerThrowPinsLinear, TriggerThrowPinsRadial, TriggerPlasmaSlashBeam,
                 AddForceWithPursue, StartWaitingForAirDropSmashLanded, CancelWaitingForAirDropSmashLanded,
                 OnThrowPinsLinear_ReadyToThrow, OnThrowPinsRadial_ReadyToThrow, OnPlasmaSlashBeam_ReadyToSpawn,
                 OnAirDropSmashLanded, OnReadyToContinueNextHit, OnEvadeFinished);
}

void AnimatorController_Grax::TriggerThrowPinsLinear(int hand) {
    // The hand is written before the trigger, so the graph already has the right value when the
    // throw starts. Left arrives as -1.0, right as 1.0.
    SetFloat(AnimParam_ThrowPinsHand, float(hand));
    SetTrigger(AnimParam_TriggerThrowPinsLinear);
}

void AnimatorController_Grax::StartComboAttack() {
    // A cancel left over from an earlier combo would otherwise still be set and could end the new
    // one at once.
    ResetTrigger(AnimParam_TriggerComboAttackCancelled);
    SetTrigger(AnimParam_TriggerComboAttack);
}

void AnimatorController_Grax::CancelNextHit() {
    SetBool(AnimParam_ContinueNextHit, false);
    SetTrigger(AnimParam_TriggerComboAttackCancelled);
}

void AnimatorController_Grax::ResetComboAttackParams() {
    // Run on entering each hit, so a request made through ContinueNextHit covers one follow-up
    // only and has to be made again during the next hit.
    ResetTrigger(AnimParam_TriggerComboAttack);
    ResetTrigger(AnimParam_TriggerComboAttackCancelled);
    SetBool(AnimParam_ContinueNextHit, false);
}

void AnimatorController_Grax::AddForceWithPursue(const std::string& forceVectorString) {
    // With a target in reach of the weapon's search, the lunge replaces the push and the force
    // string goes unused.
    if (combatWeapon && combatWeapon->nearestTarget())
        return combatWeapon->StartPursueTarget(combatWeapon->nearestTarget());
    AddForce(forceVectorString);
}

void AnimatorController_Grax::StartWaitingForAirDropSmashLanded() {
    // Stopping the earlier wait keeps at most one running, so a repeated clip event can't report
    // the same landing twice.
    waitingForAirDropSmashLandedRoutine.Stop();
    waitingForAirDropSmashLandedRoutine = Start(WaitForAirDropSmashLanded());
}

Routine AnimatorController_Grax::WaitForAirDropSmashLanded() {
    while (entity && !entity->isGrounded()) co_await NextFrame();
    // The entity is tested again because it may have gone during the wait; then no landing is
    // reported.
    if (entity) OnAirDropSmashLanded();
}

// The relay

KOVA_TYPE(AnimationEventRelay_Grax, PlayerAnimationEventRelay) {
    // The clips look these up by name, so ExtendFrame is listed too, although its body is empty.
    KOVA_METHODS(OnThrowPinsLinear_ReadyToThrow, OnThrowPinsRadial_ReadyToThrow, OnPlasmaSlashBeam_ReadyToSpawn,
                 StartWaitingForAirDropSmashLanded, AddForce, AddForceWithPursue, ExtendFrame,
                 OnReadyToContinueNextHit);
}

void AnimationEventRelay_Grax::OnThrowPinsLinear_ReadyToThrow(int hand) {
    Relay(&AnimatorController_Grax::OnThrowPinsLinear_ReadyToThrow, hand);
}

void AnimationEventRelay_Grax::OnThrowPinsRadial_ReadyToThrow() {
    Relay(&AnimatorController_Grax::OnThrowPinsRadial_ReadyToThrow);
}

void AnimationEventRelay_Grax::OnPlasmaSlashBeam_ReadyToSpawn() {
    Relay(&AnimatorController_Grax::OnPlasmaSlashBeam_ReadyToSpawn);
}

void AnimationEventRelay_Grax::StartWaitingForAirDropSmashLanded() {
    Relay(&AnimatorController_Grax::StartWaitingForAirDropSmashLanded);
}

void AnimationEventRelay_Grax::AddForce(const std::string& forceVectorString) {
    // Needs nothing of Grax's own, so the general player controller is enough here.
    if (const auto controller = playerAnimatorController()) controller->AddForce(forceVectorString);
}

void AnimationEventRelay_Grax::AddForceWithPursue(const std::string& forceVectorString) {
    Relay(&AnimatorController_Grax::AddForceWithPursue, forceVectorString);
}

void AnimationEventRelay_Grax::OnReadyToContinueNextHit() { Relay(&AnimatorController_Grax::OnReadyToContinueNextHit); }

// The state behaviours

KOVA_PLAIN_TYPE(AnimatorStateMachine_Grax, StateBehaviour);

void AnimatorStateMachine_Grax::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    using Grax = AnimatorController_Grax;
    const auto controller = AnimatorStateMachineUtility::GetEntityAnimatorController<Grax>(animator);
    if (!controller) return;

    // States other than these four end without a report.
    if (state.name == Grax::AnimState_ThrowPinsLinear) {
        controller->OnThrowPinsLinear_Finished();
    } else if (state.name == Grax::AnimState_ThrowPinsRadial) {
        controller->OnThrowPinsRadial_Finished();
    } else if (state.name == Grax::AnimState_PlasmaSlashBeam) {
        controller->OnPlasmaSlashBeam_Finished();
    } else if (state.name == Grax::AnimState_Evade) {
        controller->OnEvadeFinished();
    }
}

KOVA_PLAIN_TYPE(AnimatorStateMachine_GraxComboAttack, StateBehaviour);

void AnimatorStateMachine_GraxComboAttack::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const auto controller = AnimatorStateMachineUtility::GetEntityAnimatorController<AnimatorController_Grax>(animator);
    if (!controller) return;

    // Clearing comes before the event: a listener that asks for the next hit straight away would
    // otherwise have its request wiped.
    controller->ResetComboAttackParams();
    controller->OnComboAttackStateEnter();
}

void AnimatorStateMachine_GraxComboAttack::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    const auto controller = AnimatorStateMachineUtility::GetEntityAnimatorController<AnimatorController_Grax>(animator);
    // Raised after each hit that has this behaviour, not just at the end of the combo.
    if (controller) controller->OnComboAttackStateExit();
}

}  // namespace kova
