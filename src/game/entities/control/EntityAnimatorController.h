#pragma once

#include "engine/animation/Animator.h"

namespace kova {

class Entity;

/// Turns what happens to an entity into the states and parameters of its model's animator.
/// Until a model is bound there is no animator, and every call here is harmless.
class EntityAnimatorController : public Component {
public:
    static void Describe(TypeBuilder<EntityAnimatorController>& type);

    static constexpr int CarryObjectLayer = 1;

    // Every entity's graph provides these.
    static constexpr AnimatorId AnimState_Run = "Run";
    static constexpr AnimatorId AnimState_Jumping = "Jumping";
    static constexpr AnimatorId AnimState_Hurt = "Hurt";
    static constexpr AnimatorId AnimState_Dash = "Dash";
    static constexpr AnimatorId AnimState_Landed = "Landed";
    static constexpr AnimatorId AnimState_BeingCarried = "BeingCarried";
    static constexpr AnimatorId AnimState_BeingDropped = "BeingDropped";
    static constexpr AnimatorId AnimState_BeingThrown = "BeingThrown";
    static constexpr AnimatorId AnimState_PickUp = "PickUp";
    static constexpr AnimatorId AnimState_Drop = "Drop";
    static constexpr AnimatorId AnimState_Throw = "Throw";
    static constexpr AnimatorId AnimParam_IsGrounded = "isGrounded";
    static constexpr AnimatorId AnimParam_Running = "running";
    static constexpr AnimatorId AnimParam_Falling = "falling";
    static constexpr AnimatorId AnimParam_Hurting = "hurting";
    static constexpr AnimatorId AnimParam_Dashing = "dashing";
    static constexpr AnimatorId AnimParam_Pushing = "pushing";
    static constexpr AnimatorId AnimParam_Pulling = "pulling";
    static constexpr AnimatorId AnimParam_Carrying = "carrying";
    static constexpr AnimatorId AnimParam_SpeedY = "speedY";
    static constexpr AnimatorId AnimParam_WallLeap = "wallLeap";

    Event<> PickUpAnimationCompletedEvent;
    Event<> DropAnimationCompletedEvent;
    Event<> ThrowAnimationCompletedEvent;
    Event<> ThrowOutAnimationEvent;  ///< The moment the carried object leaves the hands.

    Ref<Entity> entity;
    Ref<Animator> animator;

    virtual void ResetParameters();
    virtual void UpdateSpeed(Vec3 velocity);
    virtual void UpdateRun(bool isRunning);
    void UpdateFalling(bool isFalling);
    void UpdateGrounded(bool isGrounded);

    void Jump();
    void WallLeap();
    virtual void Landed(bool hasMovementInput);
    virtual void StartHurt();
    void EndHurt();
    virtual void StartDash();
    virtual void EndDash();
    void StartHover();  ///< The graph finds its own way out when the hover ends.

    void StartPush();
    void EndPush();
    void StartPull();
    void EndPull();

    void BeginPickUp();
    void BeginDrop();
    void BeginThrow();
    void CancelCarrying();
    void BeingCarried();
    void BeingDropped();
    void BeingThrown();

    void RaisePickUpAnimationCompletedEvent() { PickUpAnimationCompletedEvent(); }
    void RaiseDropAnimationCompletedEvent() { DropAnimationCompletedEvent(); }
    void RaiseThrowAnimationCompletedEvent() { ThrowAnimationCompletedEvent(); }
    void RaiseThrowOutAnimationEvent() { ThrowOutAnimationEvent(); }

    /// A clip event: replaces the entity's push with "x,y,z" in its own frame.
    virtual void AddForce(const std::string& forceVectorString);

protected:
    // The animator's own calls, skipped while there is none.
    void SetBool(AnimatorId parameter, bool value);
    void SetInt(AnimatorId parameter, int value);
    void SetTrigger(AnimatorId parameter);
    void ResetTrigger(AnimatorId parameter);
    void Play(AnimatorId state);
    void PlayFromStart(AnimatorId state, int layer);
    void CrossFade(AnimatorId state, float normalizedLength);
    bool IsInState(AnimatorId state, int layer = 0) const;
    bool IsInStateTagged(AnimatorId tag, int layer = 0) const;
    bool isAnimatorLive() const;

private:
    void SetCarrying(bool carrying);
};

/// How state behaviours and relays, which live on a model, reach the controller of the entity it belongs to.
class AnimatorStateMachineUtility {
public:
    /// The controller on `onModel`'s object, or else on its parent; none when that is no `T`.
    template <class T = EntityAnimatorController>
    static Ref<T> GetEntityAnimatorController(const Component& onModel) {
        return Find(onModel).template As<T>();
    }

private:
    static Ref<EntityAnimatorController> Find(const Component& onModel);
};

}  // namespace kova
