#pragma once

#include "game/enemies/droid/EnemyCodeDroidAnimationController.h"
#include "game/enemies/droid/EnemyCodeDroidStates.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

class HitBox;
class ParticleSystem;
class Renderer;

/// The heavy droid's fist once launched: it flies out, homes in after a moment, and comes back nose-first onto the
/// arm, slowing as it nears. It is reused for every launch, so its template deactivates it on death.
class RocketPunch : public Projectile {
public:
    static void Describe(TypeBuilder<RocketPunch>& type);

    Event<> RetractFinishedEvent;

    Ref<SceneObject> holder;  ///< Set at each launch.
    Ref<ParticleSystem> boosterEffect;
    Ref<SceneObject> target;
    float firingSpeed = 20;
    float targetAimSpeed = 20;
    float aimDelay = 0.3f;
    float firingDuration = 2;
    float retractSpeed = 20;
    float retractAimSpeed = 10;
    float rotationAlignmentSpeed = 10;
    float rotationAlignmentDistance = 3;
    float reachHolderDistance = 0.1f;
    float reachHolderAngle = 1;  ///< Degrees.
    Ref<SceneObject> targetHitEffectTemplate;

    bool isActivated() const { return isActivated_; }
    bool isRetracking() const { return isRetracking_; }

    void Activate();
    void Deactivate();
    void BeginRetracking();

protected:
    void OnCreate() override;
    void Tick() override;
    void OnHitTarget(Entity& otherEntity) override;

private:
    void UpdateHoming();
    void UpdateRetracting();

    bool isActivated_ = false;
    bool isRetracking_ = false;
    float elapsedFiringTime_ = 0;
    Ref<Collider> collider_;
};

/// The brawler among droids: it punches from close by, and from farther off sends its fist after the target.
class EnemyCodeHeavyDroid : public EnemyCodeDroid {
public:
    static void Describe(TypeBuilder<EnemyCodeHeavyDroid>& type);

    float heavyPunchAttackRange = 3;
    float rocketPunchAttackRange = 7;
    Ref<RocketPunch> rocketPunch;
    Ref<SceneObject> rocketPunchHolder;
    Ref<Renderer> rocketPunchHandRenderer;  ///< The fist on the arm, hidden while it flies.
    Ref<SceneObject> rocketPunchConnectionPoint;
    Ref<SceneObject> rocketPunchLaunchEffectTemplate;
    Ref<SceneObject> rocketPunchRetractedEffectTemplate;
    Ref<HitBox> heavyPunchHitBox;
    float heavyPunchPushForce = 10;
    Ref<SceneObject> heavyPunchUnleashEffectTemplate;
    Vec3 heavyPunchUnleashEffectOffset;
    Ref<SceneObject> heavyPunchHitEffectTemplate;

    bool alreadyEnteredHeavyPunchWindow = false;

    float GetAttackRange() const override { return std::max(heavyPunchAttackRange, rocketPunchAttackRange); }

    void UnleashHeavyPunch();
    bool IsUnleashingHeavyPunch() const;
    void ToggleHeavyPunchHitBox(bool active);
    void CancelHeavyPunch();
    void OnHeavyPunchHitWindow_Begin();
    void OnHeavyPunchHitWindow_End() { ToggleHeavyPunchHitBox(false); }
    void OnHitBoxHitTarget(HitBox& hitbox, Entity& target);

    void ToggleRocketPunchHand(bool visible);
    void FireRocketPunch();
    bool IsFiringRocketPunch() const;
    void CancelRocketPunch();
    void OnReadyToActivateRocketPunch();
    void OnRetractRocketPunchFinished();

protected:
    void OnCreate() override;
    void OnDeactivated() override;
    void InitializeStateMachine() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;

private:
    void OnRocketPunchDestroyed();
    Ref<class EnemyCodeHeavyDroidAnimationController> heavyAnimation() const;
};

/// Adds the punches to the droid's animation, and passes on the moments that the punch clips mark.
class EnemyCodeHeavyDroidAnimationController : public EnemyCodeDroidAnimationController {
public:
    static void Describe(TypeBuilder<EnemyCodeHeavyDroidAnimationController>& type);

    static constexpr AnimatorId AnimState_Idle = "Idle";
    static constexpr AnimatorId AnimState_HeavyPunch = "HeavyPunch";
    static constexpr AnimatorId AnimState_FireRocketPunch = "RocketPunch_Fire";
    static constexpr AnimatorId AnimState_RetractRocketPunch = "RocketPunch_Retract";
    static constexpr AnimatorId AnimTag_RocketPunch = "RocketPunch";

    void UnleashHeavyPunch() { animator->Play(AnimState_HeavyPunch); }
    void FireRocketPunch() { animator->Play(AnimState_FireRocketPunch); }
    void RetractRocketPunch() { animator->Play(AnimState_RetractRocketPunch); }
    void CancelHeavyPunch() { animator->Play(AnimState_Idle); }
    void CancelRocketPunch() { animator->Play(AnimState_Idle); }
    bool IsUnleashingHeavyPunch() const { return animator->CurrentState(0).name == AnimState_HeavyPunch; }
    bool IsFiringRocketPunch() const { return animator->CurrentState(0).tag == AnimTag_RocketPunch; }

    void OnHeavyPunchHitWindow_Begin();
    void OnHeavyPunchHitWindow_End();
    void OnReadyToActivateRocketPunch();

private:
    Ref<EnemyCodeHeavyDroid> droid() const;
};

class EnemyCodeHeavyDroid_AttackDecision : public EnemyCodeDroid_AttackDecision {
public:
    void update(float deltaTime) override;
};

/// The close punch. Its clip opens and closes the hit window.
class EnemyCodeHeavyDroid_HeavyPunch : public AIState<EnemyCodeDroid> {
public:
    float animationCheckDelay = 0.3f;

    void begin() override;
    void update(float deltaTime) override;

private:
    Ref<EnemyCodeHeavyDroid> agent_;
    float elapsedTime_ = 0;  ///< Kept between visits.
};

/// Lasts as long as the graph stays in its rocket-punch states, which hold until the fist is back.
class EnemyCodeHeavyDroid_FireRocketPunch : public AIState<EnemyCodeDroid> {
public:
    float animationCheckDelay = 0.3f;

    void begin() override;
    void update(float deltaTime) override;

private:
    Ref<EnemyCodeHeavyDroid> agent_;
    float elapsedTime_ = 0;  ///< Kept between visits.
};

}  // namespace kova
