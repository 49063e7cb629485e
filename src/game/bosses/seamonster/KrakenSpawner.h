#pragma once

#include "engine/scene/Component.h"

namespace kova {

class EnemyBoss_Kraken_Body;
class EnemyBoss_Kraken_Tentacles;
class KrakenAttackIndicatorController;
class ToxicGasZone;

enum class DifficultyLevel { Easy, Normal, Hard };

/// Everything of the arena that the sea monster's head needs, which its template cannot name: copied into the head as
/// soon as it exists.
class KrakenPositionsInitializer : public Component {
public:
    static void Describe(TypeBuilder<KrakenPositionsInitializer>& type);

    Ref<SceneObject> headIdlePoint;
    Ref<SceneObject> breathAttackHeadPosition;
    Ref<SceneObject> statsPanel;
    Ref<KrakenAttackIndicatorController> indicatorController;
    std::vector<Ref<SceneObject>> separateThrowSpawnPoints;
    std::vector<Ref<SceneObject>> leftTentacleSlamPosition;
    std::vector<Ref<SceneObject>> rightTentacleSlamPosition;
    Ref<SceneObject> tentacleSwipePosition_Right;
    Ref<SceneObject> tentacleSwipePosition_Left;
    Ref<SceneObject> tentacleBigSwipePosition_Right;
    Ref<SceneObject> tentacleBigSwipePosition_Left;
    std::vector<Ref<ToxicGasZone>> toxicGasZones;
    Ref<SceneObject> invisibleWall;  ///< The spawner closes it.

    void Initialize(EnemyBoss_Kraken_Body& kraken);
};

/// Makes the sea monster's head of the chosen difficulty, and drives the two tentacles of the fight's opening.
class KrakenSpawner : public Component {
public:
    static void Describe(TypeBuilder<KrakenSpawner>& type);

    Ref<SceneObject> spawnPoint;
    DifficultyLevel difficultyLevel = DifficultyLevel::Easy;
    Ref<SceneObject> kraken_Easy;
    Ref<SceneObject> kraken_Normal;
    Ref<SceneObject> kraken_Hard;
    Ref<KrakenPositionsInitializer> krakenInitializer;
    bool spawnKrakenHeadOnStart = true;
    bool startAttackingOnSpawned = false;
    Ref<EnemyBoss_Kraken_Body> activatedKraken;
    std::vector<Ref<EnemyBoss_Kraken_Tentacles>> tentacles;
    Ref<EnemyBoss_Kraken_Tentacles> tentacle;

    bool hasSpawnKraken() const { return bool(activatedKraken); }

    void SpawnKraken();
    void SpawnTentacle(const Ref<SceneObject>& spawnPlace, bool rightSide);
    void RemoveTentacle();
    void SmashAttack();
    void EndSlam();

protected:
    void OnFirstFrame() override;
};

}  // namespace kova
