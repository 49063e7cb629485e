/*
 * Passes playback speed, the hurt reaction and the walking speed on to Vulk's animator, and
 * registers the methods that can be reached by name. Each call does nothing while no animator is
 * set.
 */
#include "game/bosses/vulk/AnimationController_Vulk.h"

#include "engine/core/Random.h"

namespace kova {

namespace {

constexpr float kHurtFade = 0.05f;

}  // namespace

KOVA_TYPE(AnimationController_Vulk, Component) {
    KOVA_FIELDS(animator);
    KOVA_METHODS(Idle, Punch, SlamAttack, PrepareDashAttack, StartDashAttack, DashAttackSmash, Defend, DefendBreakOut,
                 ActivateBarrier, TurnBerserk, Defeated, SetAnimatorSpeed, StartHurt, EndHurt, UpdateMovementSpeed,
                 OnSlamHitGround, OnPunchHit, OnDashAttackSmashHit, OnReadyToActivateBarrier, OnReadyToTurnBerserk);
}

void AnimationController_Vulk::SetAnimatorSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void AnimationController_Vulk::StartHurt() {
    if (!animator) return;

    // Fades into the hurt state instead of cutting to it; the `hurting` flag set next stays true
    // until EndHurt clears it.
    animator->CrossFade(AnimState_Hurt, kHurtFade);
    animator->SetBool(AnimParam_Hurting, true);
    // Drawn anew for each hit, so the graph can vary the reaction.
    animator->SetFloat(AnimParam_HurtType, Random::Range(0.f, 1.f));
}

void AnimationController_Vulk::EndHurt() {
    if (animator) animator->SetBool(AnimParam_Hurting, false);
}

void AnimationController_Vulk::UpdateMovementSpeed(float speed) {
    if (animator) animator->SetFloat(AnimParam_MovementSpeed, speed);
}

}  // namespace kova
