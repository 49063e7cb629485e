/*
 * Stands between Vulk's fight and his animator, in both directions. Commands from the fight become
 * animator states and parameters, and the events in his clips come back as Event members that the
 * fight subscribes to. The queries read the animator's current state, which lets the fight wait
 * for a clip to start and then to finish. Without an animator the commands do nothing and the
 * queries answer false.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace kova {

/// Vulk's animator, seen from his fight. The state names, tags, parameters and event receivers are the ones his clips
/// and graph are built with; it sits on the animator's object, where the clips' events call it by name.
class AnimationController_Vulk : public Component {
public:
    static void Describe(TypeBuilder<AnimationController_Vulk>& type);

    static constexpr AnimatorId AnimState_Idle = "Idle_Angry";
    static constexpr AnimatorId AnimState_Walk = "Walk_Angry";
    static constexpr AnimatorId AnimState_Hurt = "Hurt";
    static constexpr AnimatorId AnimState_Punch = "Punch";
    static constexpr AnimatorId AnimState_Slam = "Slam";
    static constexpr AnimatorId AnimState_DashAttack_Prepare = "DashAttack_Prepare";
    static constexpr AnimatorId AnimState_DashAttack_Dash = "DashAttack_Dash";
    static constexpr AnimatorId AnimState_DashAttack_Smash = "DashAttack_Smash";
    static constexpr AnimatorId AnimState_Defend = "Defend";
    static constexpr AnimatorId AnimState_Defend_BreakOut = "Defend_BreakOut";
    static constexpr AnimatorId AnimState_Defeated = "Defeated";
    static constexpr AnimatorId AnimState_ActivateBarrier = "ActivateBarrier";
    static constexpr AnimatorId AnimState_TurnBerserk = "TurnBerserk";
    // Tags are compared where an attack may span several animator states: the dash alone plays
    // Prepare, Dash and Smash. IsPlayingDashAttack stays true across them only while each of those
    // states carries this tag in the graph.
    static constexpr AnimatorId AnimTag_SlamAttack = "SlamAttack";
    static constexpr AnimatorId AnimTag_DashAttack = "DashAttack";
    static constexpr AnimatorId AnimParam_MovementSpeed = "movementSpeed";
    static constexpr AnimatorId AnimParam_Hurting = "hurting";
    static constexpr AnimatorId AnimParam_HurtType = "hurtType";

    Ref<Animator> animator;

    Event<> SlamHitGroundEvent;
    Event<> PunchHitEvent;
    Event<> DashAttackSmashHitEvent;
    Event<> ReadyToActivateBarrierEvent;
    Event<> ReadyToTurnBerserkEvent;

    void Idle() { Play(AnimState_Idle); }
    void Punch() { Play(AnimState_Punch); }
    void SlamAttack() { Play(AnimState_Slam); }
    void PrepareDashAttack() { Play(AnimState_DashAttack_Prepare); }
    void StartDashAttack() { Play(AnimState_DashAttack_Dash); }
    void DashAttackSmash() { Play(AnimState_DashAttack_Smash); }
    void Defend() { Play(AnimState_Defend); }
    void DefendBreakOut() { Play(AnimState_Defend_BreakOut); }
    void ActivateBarrier() { Play(AnimState_ActivateBarrier); }
    void TurnBerserk() { Play(AnimState_TurnBerserk); }
    void Defeated() { Play(AnimState_Defeated); }

    void SetAnimatorSpeed(float speed);
    void StartHurt();
    void EndHurt();  ///< For the hurt clip to call, if it wants to.
    void UpdateMovementSpeed(float speed);

    bool IsPlayingSlamAttack() const { return animator && animator->CurrentState().tag == AnimTag_SlamAttack; }
    bool IsPlayingDashAttack() const { return animator && animator->CurrentState().tag == AnimTag_DashAttack; }
    // Matched by state name, since this action is a single state. A query can still be false just
    // after the matching Play call, so callers wait to see true before they take false as the end.
    bool IsActivatingBarrier() const { return animator && animator->CurrentState().name == AnimState_ActivateBarrier; }
    bool IsPlayingBerserk() const { return animator && animator->CurrentState().name == AnimState_TurnBerserk; }
    bool IsWalking() const { return animator && animator->CurrentState().name == AnimState_Walk; }

    // Called by the clips.
    void OnSlamHitGround() { SlamHitGroundEvent(); }
    // Like its neighbours, it only relays the clip's event to the subscribers, so the moment of
    // impact is set in the clip and not by a timer in code.
    void OnPunchHit() { PunchHitEvent(); }
    void OnDashAttackSmashHit() { DashAttackSmashHitEvent(); }
    void OnReadyToActivateBarrier() { ReadyToActivateBarrierEvent(); }
    void OnReadyToTurnBerserk() { ReadyToTurnBerserkEvent(); }

protected:
    // Puts the graph into a known state before the fight asks for anything.
    void OnFirstFrame() override { Idle(); }

private:
    void Play(AnimatorId state) {
        if (animator) animator->Play(state);
    }
};

}  // namespace kova
