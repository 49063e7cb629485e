#pragma once

#include "engine/animation/Animator.h"
#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class LaserWeapon;
class ProjectileWeapon;

/// A fixed gun whose head sweeps an arc, locks on, warns, and then fires bursts or lasers. It sees where its head
/// looks.
class EnemyCodeTurret : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeTurret>& type);

    static constexpr AnimatorId AnimParam_Shooting = "shooting";

    ReactionList<> onTargetLockOnBegin;
    ReactionList<> onTargetLockOnCancelled;
    Ref<Animator> animator;
    Ref<SceneObject> rotator;  ///< The head.

    std::vector<Ref<ProjectileWeapon>> weapons;
    float firingDistance = 5;
    float firingInterval = 0.3f;
    float firingCoolDownDuration = 1;
    float firingDuration = 1.5f;
    float minFiringDirectionDot = 0.7f;

    std::vector<Ref<LaserWeapon>> lasers;
    float laserCoolDownDuration = 1;  ///< At 0 a laser burns until the lock-on ends.
    float laserActivationDuration = 3;

    bool canRotate = true;
    bool freezeRotationY = false;  ///< The head doesn't tilt, and ranges ignore height.
    float scoutRotateSpeed = 2;
    float lockOnRotateSpeed = 5;
    bool reverseScoutRotateDirection = false;
    float scoutAngleRange = 70;  ///< To either side of `startLookDirection`.
    float scoutIdleDuration = 1;
    float startShootDelay = 0.5f;  ///< Counts only while the target is in its sights.
    Ref<SceneObject> startShootIndicator;
    /// Optional. Comes on this many seconds before each burst or laser run and stays through it, so that no shot
    /// comes unannounced; it also shows through the start delay.
    Ref<SceneObject> burstWarning;
    float burstWarningDuration = 0.5f;
    float lostTargetDuration = 1;
    bool updateWhenPotentialTargetExistedOnly = false;  ///< Sweeps only while someone is in range.

    Vec3 startLookDirection = kForward;

    Ref<AnyAIStateMachine> stateMachine() const { return stateMachine_.get(); }  ///< From its first frame.

    Vec3 GetForwardDirection() const override { return rotator ? rotator->forward() : forward(); }
    void OnNearbyEnemyDetectedTarget(GenericEnemy& sender) override;

    void StartShoot();
    void EndShoot();
    void ToggleStartShootIndicator(bool active);
    void ToggleBurstWarning(bool active);
    void OnTargetLockOnBegin() { onTargetLockOnBegin(); }
    void OnTargetLockOnCancelled() { onTargetLockOnCancelled(); }

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnVisible(VisibilityEventRelay& sender) override;
    void OnInvisible(VisibilityEventRelay& sender) override;
    void OnGameCompletedOrGameOver() override;

private:
    void SetAwake(bool isAwake);

    std::unique_ptr<AIStateMachine<EnemyCodeTurret>> stateMachine_;
};

class EnemyCodeTurret_Scout : public AIState<EnemyCodeTurret> {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    Vec3 ArcEnd(int side) const;
    bool KeepsResting(float deltaTime);

    int scoutRotationDirectionSign_ = 1;
    bool idle_ = false;
    float elapsedIdleTime_ = 0;
};

class EnemyCodeTurret_LockOnTarget : public AIState<EnemyCodeTurret> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void WatchTarget(float deltaTime);
    bool IsInSights(Vec3 offset) const;
    bool HasWarnedEnough(float deltaTime);
    bool IsAttackComing() const;
    void UpdateGuns();
    void UpdateLasers();

    bool isShooting_ = false;
    float elapsedTargetLostTime_ = 0;
    float elapsedShootDelayTime_ = 0;
    bool canFire_ = false;
    double lastStartFiringTime_ = 0;
};

}  // namespace kova
