#pragma once

#include "engine/audio/AudioClip.h"
#include "game/data/LevelStats.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class AnimatorController_BossKraken;
class CollisionMessageRelay;
class EntityModel;
class EntityModelBinder;
class HitableObject;

/// What a part of the sea monster does. On the head, `Idle` makes it impossible to hurt.
enum class KrakenTentaclesType { Undefined, Slam, Swipe, Throw, Head, Idle };

/// One phase of the sea-monster fight: when it ends, and how the tentacles attack in it.
struct KrakenLevelStats : LevelStats {
    static void Describe(TypeBuilder<KrakenLevelStats>& type);

    FloatRange healthPercentageRange{0, 1};  ///< The phase ends when the pool falls below `min`.
    KrakenTentaclesType tentaclesType = KrakenTentaclesType::Undefined;
    int rightSideVisibleTentacles = 0;
    int leftSideVisibleTentacles = 0;
    IntRange rightSideAttackingTentacles;  ///< Drawn each sequence; `max` is never drawn.
    IntRange leftSideAttackingTentacles;
    int swipeCountPerAttack = 0;
    float rightSwipeProbability = 0.5f;  ///< Weighs a swipe from the left side, as `leftSwipeProbability` the right.
    float leftSwipeProbability = 0.5f;
    bool useBigSwipe = false;
    bool useBreathAttack = false;
};

/// Every part of the sea monster: its head and each of its tentacles. They draw on one pool of health that belongs to
/// the class, whose share left decides the phase of the fight. A part doesn't look for targets or move on its own: it
/// only learns each frame whether it may act.
class EnemyBoss_Kraken : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyBoss_Kraken>& type);

    // The state shared by every part, which lasts from one fight to the next until a new head fills it.
    static int overallHp();
    static void SetOverallHp(int hp);  ///< Clamped, and always raises `KrakenHPUpdatedEvent`.
    static int overallHpMax();
    static void SetOverallHpMax(int hpMax);
    static const KrakenLevelStats& krakenLevelStats();
    static void SetKrakenLevelStats(const KrakenLevelStats& stats);
    static Ref<SceneObject> SwipeStandingPosition_Right();
    static Ref<SceneObject> SwipeStandingPosition_Left();
    static void SetSwipeStandingPositions(Ref<SceneObject> right, Ref<SceneObject> left);
    static bool IsHeadInIdleState();
    static void SetIsHeadInIdleState(bool idle);
    static int attackingTentacles();
    static void SetAttackingTentacles(int count);
    static int totalAttackingTentacles();
    static void SetTotalAttackingTentacles(int count);
    /// Sets the pool without telling anyone, as a new head does.
    static void FillPool(int hp);

    static Event<int>& KrakenHPUpdatedEvent();
    static Event<>& NextPhaseEvent();
    static Event<>& TentaclesAttackEndEvent();

    KrakenTentaclesType tentacleType = KrakenTentaclesType::Undefined;
    Ref<EntityModelBinder> modelBinder;
    Ref<AnimatorController_BossKraken> animatorController;
    std::vector<Ref<CollisionMessageRelay>> damageRelayer;
    Asset<AudioClip> defeatedSound;
    bool addCameraLockOnTargetOnStart = true;
    float idleDurationWhenGameRecontinued = 1;
    float disappearDelay = 1;
    bool shouldSummonBody = false;
    float movementSpeed = 0;

    std::vector<Ref<HitableObject>> damageReceiver;
    bool shouldUpdateThisFrame = false;
    bool shouldNotReceivedDamage = false;
    double gameReContinuedTime = 0;

    bool isMoving() const { return isMoving_; }
    void SetIsMoving(bool isMoving) { isMoving_ = isMoving; }

    void ApplyDamage(const Damage& damage) override;
    virtual bool ShouldProceedNextPhase();
    void ProceedNextPhase() { NextPhaseEvent()(); }
    virtual void OnEntityModelSet(EntityModel& model);
    void OnDamageReceived(CollisionMessageRelay& relay, Collider& collider);
    void UpdateAnimation();

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnTornDown() override;
    void OnGameCompletedOrGameOver() override;

    void OnKrakenGameStateChanged(GameState state);
    void OnGameReContinuedAndStarted();

private:
    bool IsInvulnerableToAttacker(const Ref<Entity>& attacker) const;

    bool isMoving_ = false;
};

}  // namespace kova
