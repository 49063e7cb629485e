#pragma once

#include "game/bosses/seamonster/EnemyBoss_Kraken.h"
#include "game/enemies/core/AIStateMachine.h"

namespace kova {

class AnimatorController_BossKraken_Tentacle;
class CodeKrakenModel_Tentacles;
class EntityHitboxBinder;
class ExplosionObject;
class ExplosiveWoodenBarrel;
class PlayerEntity;
class ThrowTargetIndicator;
enum class CharacterId;

/// One tentacle of the sea monster. It drifts around the spot where it rose, and once the head lets it attack, the
/// state of its kind runs one attack: a slam, a swipe across the deck, or a barrel thrown at a hero. Then it counts
/// its attack as done, goes back, and drifts again until it is lowered.
class EnemyBoss_Kraken_Tentacles : public EnemyBoss_Kraken {
public:
    static void Describe(TypeBuilder<EnemyBoss_Kraken_Tentacles>& type);

    bool canIdleAround = true;
    float idleSpeed = 2;
    float idleRadius = 5;
    Vec3 sinkingPositionOffset;
    LayerMask slamTargetLayer = LayerMask::All();
    Ref<SceneObject> pivotPoint;
    std::vector<Ref<SceneObject>> slamPoints;
    Vec3 slamAttackEffectOffset;
    Ref<ExplosionObject> slamAttackEffectTemplate_Normal;
    FloatRange slamInterval;
    FloatRange stickOnGroundDuration;
    float travelDuration = 1;
    float slamDelay = 0.1f;
    float attackActivationDelay = 0.5f;
    Asset<AudioClip> slamSound;
    float swipeInterval = 0;
    float swipeStandbyDuration = 0;
    float swipeCooldownDuration = 0;
    float swipeTravelDuration = 2;
    Ref<ExplosiveWoodenBarrel> grenadeTemplate;
    Ref<SceneObject> grenadePositioner;
    FloatRange throwInterval;
    FloatRange throwStandbyDuration;
    float throwAngle = 20;
    float throwTargetPositionOffset = 1;
    Ref<ThrowTargetIndicator> throwTargetIndicator;
    float standingHeightOffset = -6;
    Vec3 slamStandingPosition;
    bool canAttack = false;
    bool rightSide = false;
    bool actOnCutsceneOne = false;
    bool actOnCutsceneTwo = false;

    Ref<AnimatorController_BossKraken_Tentacle> animator;
    std::unique_ptr<AIStateMachine<EnemyBoss_Kraken_Tentacles>> stateMachine;
    Vec3 initialPosition;
    std::vector<Ref<SceneObject>> swipeEffects;
    Ref<CollisionMessageRelay> slamPointDetector;
    Ref<SceneObject> animatorTransform;
    Ref<CodeKrakenModel_Tentacles> entityModel;
    bool returnToIdle = false;
    Ref<EntityHitboxBinder> hitboxBinder;
    Ref<SceneObject> slamShadow;
    Ref<SceneObject> waterWaveEffect;
    Vec3 idleTargetSpot;

    /// Barrels thrown by every tentacle since the game started.
    static int ThrownAmount();
    static void SetThrownAmount(int amount);

    void Initialize(KrakenTentaclesType type, bool rightSide);
    void Deactivate();
    void DeactivateOnKilled(int krakenHp);
    Routine ReadyToAttack();
    void EnablingAttack();
    void StopAttack();
    void UpdateIdleMovement();
    void PickIdlingSpot();
    void ReturnToInitialPosition();
    void ToggleWaterWaveEffect(bool active);
    void ToggleSlamShadow(bool active);
    void OnSlamCollision(CollisionMessageRelay& relay, const Contact& collision);
    /// The same for a detector that is a trigger: the tip is moved by its clips, and so touches nothing solidly.
    void OnSlamTrigger(CollisionMessageRelay& relay, Collider& other);
    void OnSlamHitGround(Vec3 contactPoint);
    void BeginSinking();
    Routine SinkAndDisappear();
    void InitializeAnimator();
    virtual void InitializeStateMachine();
    bool IsDefeated() const;

    void OnEntityModelSet(EntityModel& model) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    virtual void OnStateChanged() {}
};

using KrakenTentacleState = AIState<EnemyBoss_Kraken_Tentacles>;

class EnemyBossKrakenTentaclesState_Idle : public KrakenTentacleState {
public:
    void update(float /*deltaTime*/) override {}
};

/// Picks the state of the tentacle's kind as soon as it is entered; another kind stays here.
class EnemyBossKrakenTentaclesState_TypeDecision : public KrakenTentacleState {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

class EnemyBossKrakenTentaclesState_Defeated : public KrakenTentacleState {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

class EnemyBossKrakenTentaclesState_Slam : public KrakenTentacleState {
public:
    bool onSlamCooldown = false;  ///< It lies slammed on the ground.
    bool isDoingAction = false;
    float elapsedSlamDuration = 0;
    double lastHitGround = 0;
    std::optional<Vec3> targetPosition;
    Ref<AnimatorController_BossKraken_Tentacle> animator;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    Routine SlamAttack();
    void EndSlam();
    Vec3 RandomPickSlamPoint() const;
    void UpdateCutsceneAction();
};

class EnemyBossKrakenTentaclesState_Swipe : public KrakenTentacleState {
public:
    Ref<AnimatorController_BossKraken_Tentacle> animator;
    Ref<SceneObject> agentTransform;
    KrakenLevelStats stats;
    bool onSwipeCooldown = false;
    bool swipeOnStandby = false;
    bool isDoingAction = false;
    bool rightSide = false;
    float elapsedStandbySwipeDuration = 0;
    float elapsedlastSwipeTime = 0;
    float elapsedSwipeCooldownTime = 0;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    Routine StandbySwipeAttack();
    void ExecuteSwipeAttack();
    Routine EndSwipeAttack();
    void OnPlayerHooked();
    void MirrorTransform(bool mirror);
    void MirrorSwipeEffect(bool mirror);

private:
    bool swipeEffectsMirrored_ = false;
};

class EnemyBossKrakenTentaclesState_Throw : public KrakenTentacleState {
public:
    std::optional<Vec3> targetPosition;
    Ref<AnimatorController_BossKraken_Tentacle> animator;
    Ref<ExplosiveWoodenBarrel> spawnedGrenade;
    float elapsedStandbyThrowDuration = 0;
    float elapsedlastThrowTime = 0;
    Vec3 throwStandingPosition;
    bool throwOnStandby = false;
    Ref<SceneObject> agentTransform;
    std::vector<Ref<PlayerEntity>> allPlayers;
    Ref<Entity> throwTarget;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    void StandbyThrowAttack();
    void ExecuteThrowAttack();
    void OnThrowingObject();
    void PickTarget();
    Ref<Entity> SelectSpecifiedTarget(CharacterId id) const;
    void SpawnThrowObject();
    void ResetThrowStandbySequence();
};

}  // namespace kova
