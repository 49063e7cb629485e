/*
 * Forwards animation clip events from a model to the controller of its entity. Each handler hands
 * a controller method to Relay, which finds the controller, casts it to the class that owns the
 * method and makes the call. With no controller, or one of another class, the event is dropped
 * without effect. The derived relays add the events of one hero's clips.
 */
#include "game/entities/animators/PlayerAnimationEventRelay.h"

#include "game/entities/animators/MeleeAnimators.h"

namespace kova {
namespace {

using Kalder = PlayerAnimatorController_Kalder;

}  // namespace

KOVA_TYPE(PlayerAnimationEventRelay, Component) { KOVA_METHODS(RaiseThrowOutAnimationEvent); }

Ref<EntityAnimatorController> PlayerAnimationEventRelay::playerAnimatorController() {
    // The controller is looked up on first use and then kept. A failed lookup is not remembered,
    // so the next event tries again.
    if (!playerAnimatorController_)
        playerAnimatorController_ = AnimatorStateMachineUtility::GetEntityAnimatorController(*this);
    return playerAnimatorController_;
}

void PlayerAnimationEventRelay::RaiseThrowOutAnimationEvent() {
    Relay(&EntityAnimatorController::RaiseThrowOutAnimationEvent);
}

KOVA_TYPE(PlayerAnimationEventRelay_Melee, PlayerAnimationEventRelay) { KOVA_METHODS(AddForce, AddForceWithPursue); }

void PlayerAnimationEventRelay_Melee::AddForce(const std::string& forceVectorString) {
    // Named through the base class, but the call is virtual, so a lunging hero still gets the
    // extra push towards its target.
    Relay(&EntityAnimatorController::AddForce, forceVectorString);
}

void PlayerAnimationEventRelay_Melee::AddForceWithPursue(const std::string& forceVectorString) {
    Relay(&PlayerAnimatorController_Melee::AddForceWithPursue, forceVectorString);
}

KOVA_PLAIN_TYPE(PlayerAnimationEventRelay_Brom, PlayerAnimationEventRelay_Melee);

KOVA_TYPE(PlayerAnimationEventRelay_Dunmo, PlayerAnimationEventRelay_Melee) { KOVA_METHODS(UnleashPowerSmash); }

void PlayerAnimationEventRelay_Dunmo::UnleashPowerSmash() { Relay(&PlayerAnimatorController_Dunmo::UnleashPowerSmash); }

KOVA_TYPE(PlayerAnimationEventRelay_Nessa, PlayerAnimationEventRelay_Melee) { KOVA_METHODS(UnleashArmorSlam); }

void PlayerAnimationEventRelay_Nessa::UnleashArmorSlam() { Relay(&PlayerAnimatorController_Nessa::UnleashArmorSlam); }

KOVA_TYPE(PlayerAnimationEventRelay_Kalder, PlayerAnimationEventRelay_Melee) {
    // ExtendFrame does nothing when called, but it is listed so that clips can name it like the
    // others.
    KOVA_METHODS(LockPlayerRotation, UnlockPlayerRotation, FreezeGravity, ResetGravity, SetTargetNextCombo,
                 EnableTransitionToNextCombo, ShowBranchAttackEffect, UnleashEnergyBlast, ExtendFrame);
}

// The lock and unlock events take no argument; each supplies the bool for the one method they
// share.
void PlayerAnimationEventRelay_Kalder::LockPlayerRotation() { Relay(&Kalder::TogglePlayerRotationLock, true); }

void PlayerAnimationEventRelay_Kalder::UnlockPlayerRotation() { Relay(&Kalder::TogglePlayerRotationLock, false); }

void PlayerAnimationEventRelay_Kalder::FreezeGravity() { Relay(&Kalder::FreezeGravity); }

void PlayerAnimationEventRelay_Kalder::ResetGravity() { Relay(&Kalder::ResetGravity); }

// The controller ignores the branch if the combo state it last entered is no longer the one
// playing.
void PlayerAnimationEventRelay_Kalder::SetTargetNextCombo(int branch) { Relay(&Kalder::SetTargetNextCombo, branch); }

void PlayerAnimationEventRelay_Kalder::EnableTransitionToNextCombo() { Relay(&Kalder::EnableTransitionToNextCombo); }

void PlayerAnimationEventRelay_Kalder::ShowBranchAttackEffect(const std::string&) {
    Relay(&Kalder::ShowBranchAttackEffect);
}

void PlayerAnimationEventRelay_Kalder::UnleashEnergyBlast() { Relay(&Kalder::UnleashEnergyBlast); }

// Derives from the plain relay, so the push events of the melee heroes are not available here.
KOVA_TYPE(PlayerAnimationEventRelay_Joren, PlayerAnimationEventRelay) { KOVA_METHODS(ActivateCommandEffect); }

void PlayerAnimationEventRelay_Joren::ActivateCommandEffect() {
    Relay(&PlayerAnimatorController_Joren::ActivateCommandEffect);
}

}  // namespace kova
