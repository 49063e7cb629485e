#pragma once

#include "engine/audio/AudioClip.h"
#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class CapsuleMover;
class DamageTrigger;
class EnemyCodeAssaultWalkerAnimationController;
class HurtBox;
class LaserWeapon;
class ParticleSystem;
class ProjectileWeapon;
class TrackingProjectileWeapon;
struct MoverHit;

/// A large armoured walker. Hits pass only while it is stunned or paralysed. Between short pauses it charges a far
/// target on its thrusters, or picks beams, the mega laser or missiles by weight. It dies in an explosion or shuts
/// down where it stands. Story scenes walk it and turn it with `SimpleMoveTo` and `SimpleLookAt`.
class EnemyCodeAssaultWalker : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeAssaultWalker>& type);

    Ref<EnemyCodeAssaultWalkerAnimationController> animationController;
    std::vector<Ref<HurtBox>> hurtboxes;
    bool activateOnStart = true;
    float farAttackRange = 7;  ///< Beyond it, it charges.
    float nearAttackRange = 3;
    float shootBeamProbability = 0.4f;
    float fireMegaLaserProbility = 0.3f;
    float launchMissileProbility = 0.3f;
    bool detonateOnDestroy = true;  ///< Otherwise it shuts down and stays as a wreck.
    Ref<DamageTrigger> contactDamageTrigger;
    Ref<SceneObject> coreObjectsGroup;
    Ref<SceneObject> destructionExplosion;
    Ref<SceneObject> deactivationEffect;

    Ref<LaserWeapon> megaLaser;
    float laserAimAngleRange = 10;
    float laserAimSpeed = 10;
    float laserActivationDuration = 3;

    std::vector<Ref<ProjectileWeapon>> beamWeapons;  ///< They fire by themselves while active.
    float beamAimAngleRange = 20;
    float beamAimSpeed = 5;
    float beamActivationDuration = 3;

    std::vector<Ref<TrackingProjectileWeapon>> missileWeapons;  ///< They fire by themselves while active.
    float missileActivationDuration = 3;

    std::vector<Ref<ParticleSystem>> thrusters;
    std::vector<Ref<ParticleSystem>> groundSparks;

    float chargeDistanceMin = 3;
    float chargeAccel = 30;
    float chargeSpeedMax = 100;
    float chargeDuration = 3;
    float chargeRangeAngle = 20;
    float chargeBrakeDistance = 2;
    float chargeBrakeSpeed = 5;
    float chargeStopSpeed = 0.5f;
    float chargeStopRange = 2;
    Asset<AudioClip> chargeSound;

    FloatRange idleDuratioRange{0.5f, 1};
    float forwardSpeedWhileRotateInPlace = 5;
    float wallCollisionVelocityAlignment = 1;
    float minContactSpeedToApplyDamage = 1;
    float minAngleForWalkAnimation = 10;

    Ref<CapsuleMover> characterController;  ///< Its own, found at its first frame.
    int originalDefense = 0;

    Ref<AnyAIStateMachine> stateMachine() const { return stateMachine_.get(); }  ///< None in the chaser.
    bool isActivated() const { return isActivated_; }
    void SetIsActivated(bool isActivated);

    void ApplyDamage(const Damage& damage) override;
    /// A shot's stun or shock gets through the armour that stops its blow: that is how the walker is brought down.
    bool TakesAilmentsUnhurt() const override { return isActivated_ && !isDestroyed(); }

    void ToggleThrusters(bool active);
    void ToggleGroundSparks(bool active);
    void ToggleContactDamageTrigger(bool active);
    void ToggleCharacterController(bool enabled);
    void ToggleHurtBox(bool active);
    void ToggleBeamWeapons(bool active);
    void ToggleMissileWeapons(bool active);
    void SetMissileWeaponsTarget(Ref<SceneObject> target);
    void ActivateMegaLaser();
    void DeactivateMegaLaser();
    void UpdateMegaLaserAiming(const Entity& target);
    void UpdateBeamWeaponsAiming(const Entity& target);
    void FindAndAssignHurtBoxes();

    Routine SimpleMoveTo(Vec3 position, float duration, float stopMovementAnimationDistance,
                         float movementAnimationSpeedMultiplier);
    Routine SimpleLookAt(Vec3 position, float duration);

    /// Faces the target and, when it is well off to one side, walks forward while turning. The attacks share it.
    void TurnAndWalkTowards(const Entity& target);
    void WalkWhileTurningTowards(const Entity& target);  ///< The same without the turn, for a state that has turned.
    float AngleTo(Vec3 point) const { return Angle(forward(), PlanarOffsetTo(point)); }
    void ChangeStateToIdle();

    void ResetStats() override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void UpdateMovement() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnStatusEffectRemoved(StatusEffect& effect) override;
    void OnGameCompletedOrGameOver() override;
    void OnMoverHit(const MoverHit& hit) override;

    virtual void InitializeStateMachine();
    virtual void UpdateStateMachine();
    virtual void OnStateChanged() {}

private:
    Routine Detonate();
    void ShutDown();
    void Halt();

    std::unique_ptr<AIStateMachine<EnemyCodeAssaultWalker>> stateMachine_;
    bool isActivated_ = false;
    bool hasStarted_ = false;
};

/// A walker that only follows its target, faster when it is far.
class EnemyCodeAssaultWalkerChaserMode : public EnemyCodeAssaultWalker {
public:
    static void Describe(TypeBuilder<EnemyCodeAssaultWalkerChaserMode>& type);

    float chaseDistanceMin = 3;
    float chaseDistanceFar = 10;
    float chaseSpeedNormal = 100;
    float chaseSpeedFar = 300;
    float movementAnimationSpeedMultiplierNormal = 1;
    float movementAnimationSpeedMultiplierFast = 2;

    /// Beam guns on and aimed while the target is within `nearAttackRange`. Nothing calls it yet.
    void UpdateFiring();

protected:
    void InitializeStateMachine() override {}
    void UpdateStateMachine() override;
};

class EnemyCodeAssaultWalker_Idle : public AIState<EnemyCodeAssaultWalker> {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    void Settle();

    float idleDuration_ = 0;
    bool hasSettled_ = false;
};

class EnemyCodeAssaultWalker_Charge : public AIState<EnemyCodeAssaultWalker> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void GetReady(const Entity& target);
    void Accelerate(float deltaTime);
    void Brake(float deltaTime);

    bool readyToCharge_ = false;
    bool isBraking_ = false;
    float elapsedChargeTime_ = 0;
    Vec3 chargeDestination_;
};

class EnemyCodeAssaultWalker_FireMegaLaser : public AIState<EnemyCodeAssaultWalker> {
public:
    void update(float deltaTime) override;
    void end() override;
};

class EnemyCodeAssaultWalker_ShootBeam : public AIState<EnemyCodeAssaultWalker> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    double lastActivationTime_ = 0;
};

class EnemyCodeAssaultWalker_LaunchMissile : public AIState<EnemyCodeAssaultWalker> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    double lastActivationTime_ = 0;
};

}  // namespace kova
