/*
 * Declares the link between a droid and its animator. Orders go in as plain calls, and the two
 * moments of a throw come back as events that the throwing state subscribes to. Both target and
 * animator are used unchecked, so they must be set before the first call.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace kova {

class EnemyCodeDroid;

/// Animates a droid, and passes the moments of its throw back. It sits on the animator's object.
class EnemyCodeDroidAnimationController : public Component {
public:
    static void Describe(TypeBuilder<EnemyCodeDroidAnimationController>& type);

    static constexpr AnimatorId AnimState_Hurt = "Hurt";
    static constexpr AnimatorId AnimState_Shoot_Begin = "Shoot_Begin";
    static constexpr AnimatorId AnimState_ThrowGrenade = "ThrowGrenade";
    static constexpr AnimatorId AnimParam_MovementSpeed = "movementSpeed";
    static constexpr AnimatorId AnimParam_Shooting = "shooting";
    static constexpr AnimatorId AnimParam_IsGrounded = "isGrounded";

    Event<> ThrowOutGrenadeAnimationEvent;
    Event<> ThrowGrenadeAnimationCompletedEvent;

    Ref<EnemyCodeDroid> target;
    Ref<Animator> animator;
    int shootAnimationLayer = 1;
    float shootAnimationCrossFadeDuration = 0.1f;

    virtual void UpdateAnimator();

    void StartShoot();
    // Clears the parameter only; no state is played here, so leaving the shooting pose is up to
    // the graph.
    void EndShoot() { animator->SetBool(AnimParam_Shooting, false); }
    // The animator's own parameter is the record of shooting, so no second flag can drift from it.
    bool IsShooting() const { return animator->GetBool(AnimParam_Shooting); }
    void StartHurt() { animator->Play(AnimState_Hurt); }
    void ThrowGrenade();

    void RaiseThrowOutGrenadeAnimationEvent() { ThrowOutGrenadeAnimationEvent(); }
    void RaiseThrowGrenadeAnimationCompletedEvent() { ThrowGrenadeAnimationCompletedEvent(); }
};

/// Goes on the "ThrowGrenade" state, and reports its end.
class EnemyCodeDroidAnimationStateMachine : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace kova
