#pragma once

#include <map>

#include "game/bosses/seamonster/EnemyBoss_Kraken.h"
#include "game/bosses/seamonster/KrakenParts.h"

namespace kova {

class AnimatorController_BossKraken_Body;
class CodeKrakenModel_Body;
class EnemyBoss_Kraken_Tentacles;
class KrakenAttackIndicatorController;
class KrakenBreathWeapon;

/// The head of the sea monster, and the conductor of its fight. It rises to its resting point, raises the phase's
/// tentacles in a row on each side, and after each rest picks which of them attack, pulling a face to match. In the
/// phases that use it, it leans forward and breathes poison over the deck. Each phase change lowers the rows and
/// raises the next phase's; its death sinks it and takes the tentacles down with it.
class EnemyBoss_Kraken_Body : public EnemyBoss_Kraken {
public:
    static void Describe(TypeBuilder<EnemyBoss_Kraken_Body>& type);

    Event<> PostLaunchBreathAttackEvent;
    Event<> PostBreathAttackEvent;

    Ref<SceneObject> headIdlePoint;
    Ref<SceneObject> breathAttackHeadPosition;
    Ref<SceneObject> statsPanel;
    Ref<KrakenAttackIndicatorController> indicatorController;
    std::vector<KrakenLevelStats> phaseTentaclesList;
    Ref<KrakenBreathWeapon> breathWeapon;
    float breathAttackDuration = 0;
    float breathCooldownDuration = 0;
    float forwardSpeed = 2;  ///< Seconds for each move of the head.
    Vec3 sinkPositionOffset;
    float sinkingDuration = 2;
    Ref<SceneObject> sinkingEffect;
    float activationDelay = 0.1f;
    float activationInterval = 0.3f;
    Ref<SceneObject> spawnEffectTemplate;
    Vec3 spawnEffectOffset;
    float spawnDelay = 0.1f;
    std::vector<Ref<SceneObject>> separateThrowSpawnPoints;
    std::vector<Ref<SceneObject>> rightTentacleSlamPosition;
    std::vector<Ref<SceneObject>> leftTentacleSlamPosition;
    SpawnInCircle tentacleSpawner;
    Ref<SceneObject> tentacleSwipePosition_Right;
    Ref<SceneObject> tentacleSwipePosition_Left;
    Ref<SceneObject> tentacleBigSwipePosition_Right;
    Ref<SceneObject> tentacleBigSwipePosition_Left;
    float deactivationDelay = 2;
    float tentacleAttackInterval = 0;
    float delayBetweenRightLeftAttack = 0;
    float slamExpressionDelay = 1;
    float swipeExpressionDelay = 1;
    float throwExpressionDelay = 1;
    bool spawnThrowingTentaclesAfterRising = true;
    bool riseToSurfaceOnStart = false;
    bool notAttackingOnSpawn = false;

    Ref<AnimatorController_BossKraken_Body> animator;
    Ref<CodeKrakenModel_Body> entityModel;
    std::vector<Ref<EnemyBoss_Kraken_Tentacles>> rightSideActiveTentacles;
    std::vector<Ref<EnemyBoss_Kraken_Tentacles>> leftSideActiveTentacles;
    std::map<int, Ref<EnemyBoss_Kraken_Tentacles>> rightSideActiveTentaclesLookup;
    std::map<int, Ref<EnemyBoss_Kraken_Tentacles>> leftSideActiveTentaclesLookup;
    int phase = 1;
    bool isAttacking = false;
    bool breathFinishCooldown = false;
    float elapsedBreathAttackTime = 0;
    float elapsedBreathCooldownTime = 0;
    bool initiateTentacleAttack = false;
    float elapsedTentacleAttackSequenceTime = 0;
    int rightSideAttackerAmount = 0;
    int leftSideAttackerAmount = 0;
    bool isActivatingTentacle = false;

    void ShowItself();
    void PostHeadSpawnSequence();
    Ref<EnemyBoss_Kraken_Tentacles> SpawnSingleTentacle(const Ref<SceneObject>& spawnPoint);
    void OnPostLaunchBreathAttack();
    void OnPostBreathAttack();
    void ToggleBreathWeapon(bool active);
    void ToggleStatsPanel(bool active);

    void MoveToNextPhase();
    void EndTentacleAttackSequence();
    void LaunchBreathAttack();
    void Sinking();

    Ref<EnemyBoss_Kraken_Tentacles> GetSpawnedTentacle(int key, bool rightSide) const;
    /// The tentacles a side has raised in this phase.
    const std::vector<Ref<EnemyBoss_Kraken_Tentacles>>& ActiveTentacles(bool rightSide) const {
        return rightSide ? rightSideActiveTentacles : leftSideActiveTentacles;
    }

    void OnEntityModelSet(EntityModel& model) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnTornDown() override;

    Routine HeadSpawnSequence();
    void PreLaunchBreathAttack();
    Routine BeginBreathAttack();
    Routine ReturnToIdle();
    void UpdateAttackTime();
    void UpdateCooldownTime();
    void BeginTentacleAttackSequence();
    Routine ShowHeadExpression();
    Routine SelectAttackSequence(bool selectRight, bool selectLeft);
    void ChooseAttacker(bool right);
    Routine ActivatingTentacles();
    Routine SpawnTentacle(int spawnAmount, bool shouldSpawnAtOppositeSide, bool rightSide);
    Routine ShowSpawnEffect(int spawnNumber, bool shouldSpawnAtOppositeSide);
    void InitializeTentacle(int spawnNumber, bool rightSide);
    void ReInitializeTentacle(int spawnNumber, bool rightSide);
    void SpawnThrowingTentacle();
    void DeactivatingTentacles();
    Routine ReactivateTentacles();
    void ShowSinkingEffect();

private:
    void ChooseSwipeStandingPositions();
    void StopRowRoutines();

    RoutineHandle activatingTentacles_;
    RoutineHandle reactivateTentacles_;
    RoutineHandle selectAttackSequence_;
    RoutineHandle headExpression_;
    RoutineHandle headMove_;
};

}  // namespace kova
