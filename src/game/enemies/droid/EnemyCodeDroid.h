#pragma once

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/WalkingEnemy.h"

namespace kova {

class EnemyCodeDroidAnimationController;
class Grenade;
class ProjectileWeapon;

/// The walking gun. It shoots in bursts, and from farther off it sometimes lobs a grenade.
class EnemyCodeDroid : public WalkingEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeDroid>& type);

    Ref<EnemyCodeDroidAnimationController> animationController;  ///< Throwing needs it; shooting doesn't.
    float targetLostIdleDuration = 2;                            ///< How long it stands at the end of a search.
    float lostTargetDuration = 1;  ///< How long a chased target must hide to be forgotten.
    float reachIdlePositionDistance = 1;
    float idleRotationTweenDuration = 1;

    float shootProbability = 0.7f;
    float throwGrenadeProbility = 0.3f;
    float shootRange = 5;       ///< Inside it, it never throws.
    float extraShootRange = 5;  ///< Once shooting, it keeps on for this much farther.
    float throwGrenadeRange = 7;

    Ref<ProjectileWeapon> projectileWeapon;
    float firingInterval = 1;
    float firingCoolDownDuration = 1;
    float firingDuration = 2;

    bool canThrowGrenade = true;
    Ref<Grenade> grenadeTemplate;
    Ref<SceneObject> grenadePositioner;
    float throwAngle = 20;
    float throwTargetPositionOffset = 1;  ///< How far short of the target it aims.
    float defaultThrowDistance = 7;
    Ref<SceneObject> throwTargetPositionIndicatorTemplate;  ///< Must remove itself.
    Vec3 throwTargetPositionIndicatorOffset{0, 1, 0};

    Ref<AIStateMachine<EnemyCodeDroid>> stateMachine() const { return stateMachine_.get(); }  ///< From its first frame.

    virtual float GetAttackRange() const;

    void StartShoot();
    void EndShoot();
    bool IsShooting() const;
    void StopMovement();
    void GiveUp();

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;
    void OnTargetDetected() override;
    void OnGameCompletedOrGameOver() override;

    virtual void InitializeStateMachine();
    virtual void OnStateChanged() {}

    void CreateMachineWithoutAttacks();

private:
    bool isThrowing() const;
    void RestartAlert();
    void UpdateAnimator();

    std::unique_ptr<AIStateMachine<EnemyCodeDroid>> stateMachine_;
};

}  // namespace kova
