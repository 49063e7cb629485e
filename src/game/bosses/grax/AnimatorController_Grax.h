#pragma once

#include "engine/scene/Routine.h"
#include "game/enemies/soldier/CodeSoldierAnimators.h"

namespace kova {

class CombatWeapon;

/// An animator that runs a melee combo on its own: the weapon starts it and asks for each next hit in time.
class IComboAttackAnimator {
public:
    virtual ~IComboAttackAnimator() = default;

    virtual void StartComboAttack() = 0;
    virtual void ContinueNextHit() = 0;
    virtual void CancelNextHit() = 0;
    virtual void ResetComboAttackParams() = 0;
    virtual bool IsAttacking() const = 0;
};

/// Grax's animator, seen from his fight: his throws, his slash, his leap back and his combo. The parameter, state and
/// tag names, and the methods the clips call, are the ones his graph and clips are built with.
class AnimatorController_Grax : public AnimatorController_CodeSoldier, public IComboAttackAnimator {
public:
    static void Describe(TypeBuilder<AnimatorController_Grax>& type);

    static constexpr AnimatorId AnimParam_TriggerEvade = "triggerEvade";
    static constexpr AnimatorId AnimParam_TriggerThrowPinsLinear = "triggerThrowPinsLinear";
    static constexpr AnimatorId AnimParam_ThrowPinsHand = "throwPinsHand";
    static constexpr AnimatorId AnimParam_TriggerThrowPinsRadial = "triggerThrowPinsRadial";
    static constexpr AnimatorId AnimParam_TriggerPlasmaSlashBeam = "triggerPlasmaSlashBeam";
    static constexpr AnimatorId AnimParam_ContinueNextHit = "continueNextHit";
    static constexpr AnimatorId AnimParam_TriggerComboAttackCancelled = "triggerComboAttackCancelled";
    static constexpr AnimatorId AnimParam_TriggerComboAttack = "triggerComboAttack";
    static constexpr AnimatorId AnimParam_IsDefeated = "isDefeated";
    static constexpr AnimatorId AnimTag_ComboAttack = "ComboAttack";
    static constexpr AnimatorId AnimState_ThrowPinsLinear = "ThrowPins_Linear";
    static constexpr AnimatorId AnimState_ThrowPinsRadial = "ThrowPins_Radial";
    static constexpr AnimatorId AnimState_PlasmaSlashBeam = "PlasmaSlashBeam";
    static constexpr AnimatorId AnimState_Evade = "Evade";

    Event<int> ThrowPinsLinear_ReadyToThrowEvent;  ///< With the hand: −1 left, 1 right.
    Event<> ThrowPinsLinear_FinishedEvent;
    Event<> ThrowPinsRadial_ReadyToThrowEvent;
    Event<> ThrowPinsRadial_FinishedEvent;
    Event<> PlasmaSlashBeam_ReadyToSpawnEvent;
    Event<> PlasmaSlashBeam_FinishedEvent;
    Event<> AirDropSmashLandedEvent;
    Event<> ComboAttackStateEnterEvent;
    Event<> ComboAttackStateExitEvent;
    Event<> ReadyToContinueNextHitEvent;
    Event<> EvadeFinishedEvent;

    Ref<CombatWeapon> combatWeapon;  ///< Whose lunge a hit's push may start.

    void TriggerDefeated() { SetTrigger(AnimParam_IsDefeated); }
    void TriggerEvade() { SetTrigger(AnimParam_TriggerEvade); }
    void TriggerThrowPinsLinear(int hand);
    void TriggerThrowPinsRadial() { SetTrigger(AnimParam_TriggerThrowPinsRadial); }
    void TriggerPlasmaSlashBeam() { SetTrigger(AnimParam_TriggerPlasmaSlashBeam); }

    void StartComboAttack() override;
    void ContinueNextHit() override { SetBool(AnimParam_ContinueNextHit, true); }
    void CancelNextHit() override;
    void ResetComboAttackParams() override;
    bool IsAttacking() const override { return IsInStateTagged(AnimTag_ComboAttack); }

    /// A clip event: closes in on the weapon's target, or without one pushes as `AddForce` does.
    void AddForceWithPursue(const std::string& forceVectorString);
    /// Calls `OnAirDropSmashLanded` as soon as the entity stands on the ground, this very frame if it already does.
    void StartWaitingForAirDropSmashLanded();
    void CancelWaitingForAirDropSmashLanded() { waitingForAirDropSmashLandedRoutine.Stop(); }
    bool isWaitingForAirDropSmashLanded() const { return waitingForAirDropSmashLandedRoutine.isRunning(); }

    void OnThrowPinsLinear_ReadyToThrow(int hand) { ThrowPinsLinear_ReadyToThrowEvent(hand); }
    void OnThrowPinsLinear_Finished() { ThrowPinsLinear_FinishedEvent(); }
    void OnThrowPinsRadial_ReadyToThrow() { ThrowPinsRadial_ReadyToThrowEvent(); }
    void OnThrowPinsRadial_Finished() { ThrowPinsRadial_FinishedEvent(); }
    void OnPlasmaSlashBeam_ReadyToSpawn() { PlasmaSlashBeam_ReadyToSpawnEvent(); }
    void OnPlasmaSlashBeam_Finished() { PlasmaSlashBeam_FinishedEvent(); }
    void OnAirDropSmashLanded() { AirDropSmashLandedEvent(); }
    void OnComboAttackStateEnter() { ComboAttackStateEnterEvent(); }
    void OnComboAttackStateExit() { ComboAttackStateExitEvent(); }
    void OnReadyToContinueNextHit() { ReadyToContinueNextHitEvent(); }
    void OnEvadeFinished() { EvadeFinishedEvent(); }

private:
    Routine WaitForAirDropSmashLanded();

    RoutineHandle waitingForAirDropSmashLandedRoutine;
};

/// Sits on Grax's model, where the clips call it by name, and passes their events on to his animator.
class AnimationEventRelay_Grax : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<AnimationEventRelay_Grax>& type);

    void OnThrowPinsLinear_ReadyToThrow(int hand);
    void OnThrowPinsRadial_ReadyToThrow();
    void OnPlasmaSlashBeam_ReadyToSpawn();
    void StartWaitingForAirDropSmashLanded();
    void AddForce(const std::string& forceVectorString);
    void AddForceWithPursue(const std::string& forceVectorString);
    void ExtendFrame() {}  ///< Marks the end of a clip that holds its last pose.
    void OnReadyToContinueNextHit();
};

/// Goes on the throw, slash and leap states: leaving one reports that it is over.
class AnimatorStateMachine_Grax : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_Grax>& type);

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

/// Goes on every state of the combo: each hit starts with its parameters cleared.
class AnimatorStateMachine_GraxComboAttack : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateMachine_GraxComboAttack>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace kova
