#pragma once

#include "game/entities/EntityModel.h"
#include "game/entities/animators/PlayerAnimationEventRelay.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

class CollisionMessageRelay;
class EntityHitboxBinder;

/// What every part of the sea monster asks of its animator: an idle that varies, its speed, and its defeat.
class AnimatorController_BossKraken : public EntityAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController_BossKraken>& type);

    static constexpr AnimatorId AnimState_Idle = "Idle";
    static constexpr AnimatorId AnimState_Defeated = "Defeated";
    static constexpr AnimatorId AnimParam_MovementSpeed = "movementSpeed";
    static constexpr AnimatorId AnimParam_IdleType = "idleType";

    Event<> ReturnToIdleEvent;

    bool rightSide() const { return rightSide_; }
    void SetRightSide(bool rightSide) { rightSide_ = rightSide; }

    void Idle();  ///< Picks another idle variant.
    void UpdateMovementSpeed(float speed);
    void Defeated() { Play(AnimState_Defeated); }
    void SetAnimatorSpeed(float speed);
    /// A push from a clip, "x,y,z" in the part's own frame; a part that swipes from the right mirrors it.
    void AddForce(const std::string& forceVectorString) override;
    void OnReturnToIdle() { ReturnToIdleEvent(); }

protected:
    bool rightSide_ = false;
};

/// The head's moves: rising, the breath, and the looks that go with each kind of tentacle attack.
class AnimatorController_BossKraken_Body : public AnimatorController_BossKraken {
public:
    static void Describe(TypeBuilder<AnimatorController_BossKraken_Body>& type);

    static constexpr AnimatorId AnimTag_BodyMoving = "BodyMoving";
    static constexpr AnimatorId AnimParam_StartAttack = "startAttack";
    static constexpr AnimatorId AnimParam_BeginRising = "beginRising";
    static constexpr AnimatorId AnimParam_ReturnIdle = "returnIdle";
    static constexpr AnimatorId AnimParam_StartSlam = "startSlam";
    static constexpr AnimatorId AnimParam_StartSwipe = "startSwipe";
    static constexpr AnimatorId AnimParam_SwipeCount = "swipeCount";
    static constexpr AnimatorId AnimParam_StartThrow = "startThrow";

    Event<> LaunchBreathAttackEvent;
    Event<> OnKilledEvent;

    void Rises() { SetTrigger(AnimParam_BeginRising); }
    void LaunchBreathAttack() { SetTrigger(AnimParam_StartAttack); }
    void ReturnIdle() { SetTrigger(AnimParam_ReturnIdle); }
    void CrossFadeToIdle() { CrossFade(AnimState_Idle, 0.15f); }
    void StartSlam() { SetTrigger(AnimParam_StartSlam); }
    void StartSwipe(int swipeCount);
    void StartThrow() { SetTrigger(AnimParam_StartThrow); }
    bool IsPlayingBodyMoving() const { return IsInStateTagged(AnimTag_BodyMoving); }
    void OnBreathAttackLaunchedEvent() { LaunchBreathAttackEvent(); }
    void OnKilled() { OnKilledEvent(); }
};

/// A tentacle's moves: the slam, the swipe and the throw, each with its stand-by and its end.
class AnimatorController_BossKraken_Tentacle : public AnimatorController_BossKraken {
public:
    static void Describe(TypeBuilder<AnimatorController_BossKraken_Tentacle>& type);

    static constexpr AnimatorId AnimTag_SlamAttack = "SlamAttack";
    static constexpr AnimatorId AnimTag_SwipeAttack = "SwipeAttack";
    static constexpr AnimatorId AnimTag_ThrowAttack = "ThrowAttack";
    static constexpr AnimatorId AnimParam_StandbySlam = "standbySlam";
    static constexpr AnimatorId AnimParam_SlamFinish = "slamFinish";
    static constexpr AnimatorId AnimParam_StartSwiping = "startSwiping";
    static constexpr AnimatorId AnimParam_StartBigSwiping = "startBigSwiping";
    static constexpr AnimatorId AnimParam_StandbySwipe = "standbySwipe";
    static constexpr AnimatorId AnimParam_SwipeFinish = "swipeFinish";
    static constexpr AnimatorId AnimParam_StandbyThrow = "standbyThrow";
    static constexpr AnimatorId AnimParam_StartThrowing = "startThrowing";
    static constexpr AnimatorId AnimParam_SwipeCount = "swipeCount";

    Event<> SlamHitGroundEvent;
    Event<> OnDefeatedEvent;
    Event<> ThrowingEvent;

    int swipeCount = 1;

    SceneObject& animatorTransform() const;

    void InitializeSwipe(bool right, int count);
    void PreSlam() { SetTrigger(AnimParam_StandbySlam); }
    void SlamAttack() { SetTrigger(AnimParam_StandbySlam); }
    bool IsPlayingSlamAttack() const { return IsInStateTagged(AnimTag_SlamAttack); }
    void EndSlam();
    void PreSwipeAttack();
    void ExecuteSwipeAttack(bool useBigSwipe);
    bool IsPlayingSwipeAttack() const { return IsInStateTagged(AnimTag_SwipeAttack); }
    void EndSwipe();
    void PreThrowAttack() { SetTrigger(AnimParam_StandbyThrow); }
    void BeginThrowAttack();
    bool IsPlayingThrowAttack() const { return IsInStateTagged(AnimTag_ThrowAttack); }
    void OnSlamHitGround() { SlamHitGroundEvent(); }
    void OnDefeated() { OnDefeatedEvent(); }
    void OnThrowing() { ThrowingEvent(); }
};

/// Sits on a sea-monster model, where its clips call these by name.
class AnimationEventRelay_BossKraken : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<AnimationEventRelay_BossKraken>& type);

    void AddForce(const std::string& forceVectorString);
    void CancelForce();
    void OnSlamHitGround() { Relay(&AnimatorController_BossKraken_Tentacle::OnSlamHitGround); }
    void OnDefeated() { Relay(&AnimatorController_BossKraken_Tentacle::OnDefeated); }
    void OnKilled() { Relay(&AnimatorController_BossKraken_Body::OnKilled); }
    void OnThrowing() { Relay(&AnimatorController_BossKraken_Tentacle::OnThrowing); }
    void OnReturnToIdle() { Relay(&AnimatorController_BossKraken::OnReturnToIdle); }
    void OnBreathAttackLaunched() { Relay(&AnimatorController_BossKraken_Body::OnBreathAttackLaunchedEvent); }
};

/// The head's body: where it is hit, its main collider (also the centre of its ring of tentacles), and the churn
/// shown when it sinks.
class CodeKrakenModel_Body : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeKrakenModel_Body>& type);

    std::vector<Ref<CollisionMessageRelay>> damageRelayers;
    Ref<Collider> modelCollider;
    Ref<SceneObject> sinkingEffect;
};

/// A tentacle's body: its hit boxes, where it is hit, and the pieces of its attacks.
class CodeKrakenModel_Tentacles : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeKrakenModel_Tentacles>& type);

    Ref<EntityHitboxBinder> hitboxBinder;
    std::vector<Ref<CollisionMessageRelay>> damageRelayers;
    Ref<Collider> modelCollider;
    Ref<SceneObject> grenadePositioner;
    Ref<SceneObject> slamShadowIndicator;
    Ref<CollisionMessageRelay> slamPointDetector;
    std::vector<Ref<SceneObject>> swipeEffects;
    Ref<SceneObject> waterWaveEffect;
};

}  // namespace kova
