#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace kova {

class EnemyWave;

/// Runs a wave fight from the moment a player walks in, and reveals the way on when it is won.
class EnemyWavesSpawner : public Component {
public:
    static void Describe(TypeBuilder<EnemyWavesSpawner>& type);

    ReactionList<> allWavesClearedEvent;
    ReactionList<> newWaveStartedEvent;
    std::vector<Ref<EnemyWave>> waves;
    float waveActivationInterval = 0.5f;
    std::vector<Ref<SceneObject>> objectsToActivateOnCleared;
    float objectsActivationDelay = 1;
    bool triggerOnStart = false;
    bool spawnNextWaveOnWaveCleared = true;

    bool isTriggered() const { return isTriggered_; }
    int currentWaveIndex() const { return currentWaveIndex_; }
    int totalWaveCount() const { return int(waves.size()); }
    bool isAllWavesCleared() const { return isAllWavesCleared_; }
    double lastSpawnTime() const { return lastSpawnTime_; }

    void Trigger();  ///< Only the first call counts.
    void ActivateNextWave() { Start(ActivateWave(currentWaveIndex_ + 1)); }
    void AssignWaves();  ///< Lists those among its children.

private:
    void OnFirstFrame() override;
    void OnZoneEnter(Collider& other) override;

    void OnWaveCleared();
    void FinishAllWaves();
    Routine ActivateWave(int index);
    Routine RevealObjects();

    bool isTriggered_ = false;
    int currentWaveIndex_ = 0;
    bool isAllWavesCleared_ = false;
    double lastSpawnTime_ = 0;
    std::set<int> requestedWaves_;
};

/// Sends a spawner's waves by the clock, cleared or not.
class EnemyWaveSpawnerScheduler : public Component {
public:
    static void Describe(TypeBuilder<EnemyWaveSpawnerScheduler>& type);

    Ref<EnemyWavesSpawner> enemyWavesSpawner;
    std::vector<float> waveSpawnTimeList;  ///< The wait before each wave; those beyond the list come at once.

    float GetTimeToSpawnNextWave() const;

private:
    void Tick() override;

    float elapsedTime_ = 0;
};

}  // namespace kova
