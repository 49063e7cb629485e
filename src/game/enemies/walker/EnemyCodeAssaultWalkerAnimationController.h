/*
 * Declares the component through which a walker's code and its animation events reach the
 * animator. The names of states and parameters are held here as constants, and the methods set
 * those parameters or fade to those states.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"

namespace kova {

/// Drives a walker's animator. The laser and footstep calls come from its clips' events. It sits on the animator's
/// object.
class EnemyCodeAssaultWalkerAnimationController : public Component {
public:
    static void Describe(TypeBuilder<EnemyCodeAssaultWalkerAnimationController>& type);

    // These strings must match the states and parameters in the animator asset, so a rename has to
    // be made in both places.
    static constexpr AnimatorId AnimState_Shocked = "Shocked";
    static constexpr AnimatorId AnimState_LaserCharging = "LaserCharging";
    static constexpr AnimatorId AnimState_Landed = "Landed";
    static constexpr AnimatorId AnimParam_IsWalking = "isWalking";
    static constexpr AnimatorId AnimParam_IsLaserCharging = "isLaserCharging";
    static constexpr AnimatorId AnimParam_IsLaserFiring = "isLaserFiring";
    static constexpr AnimatorId AnimParam_IsShocked = "isShocked";
    static constexpr AnimatorId AnimParam_IsActivated = "isActivated";
    static constexpr AnimatorId AnimParam_WalkSpeedMultiplier = "walkSpeedMultiplier";

    // Must be assigned before any call except PlayFootstepSound, as the methods use it without a
    // check.
    Ref<Animator> animator;
    // May be left empty, and then footsteps are silent.
    Asset<AudioClip> footstepSound;

    bool isWalking() const { return animator->GetBool(AnimParam_IsWalking); }

    void StartWalking(float speedMultiplier);
    void StopWalking();
    void StartLaserCharging();
    void StartLaserFiring();
    void StopLaserFiring();
    void EnterShockedState();
    void ExitShockedState();
    void ToggleActivactionState(bool value);
    void Landed();
    void PlayFootstepSound();
};

}  // namespace kova
