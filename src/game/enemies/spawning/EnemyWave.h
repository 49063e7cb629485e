#pragma once

#include "engine/scene/Component.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class Enemy;

/// One round of a wave fight. Its object is inactive until its turn.
class EnemyWave : public Component {
public:
    Event<> WaveClearedEvent;

    bool isCleared() const { return isCleared_; }

    virtual void Activate() { object().SetActive(true); }
    virtual void Deactivate() { object().SetActive(false); }
    void OnWaveCleared();  ///< Only the first call counts.

private:
    bool isCleared_ = false;
};

/// Brings in enemies that are already placed in the scene.
class EnemyActivationWave : public EnemyWave {
public:
    static void Describe(TypeBuilder<EnemyActivationWave>& type);

    std::vector<Ref<Enemy>> enemies;
    float activationInterval = 0.3f;
    float activationDelay = 0.1f;
    Ref<SceneObject> spawnEffectTemplate;
    float spawnDelay = 0.1f;

    void Activate() override;
    void Deactivate() override;
    void AssignEnemies();  ///< Lists those among its children.

private:
    void OnFirstFrame() override;
    void OnEnemyDestroyed();
    Routine ActivateEnemies();
};

/// Makes a number of random enemies at random points. It is cleared once all of them have come and died.
class EnemyInstantiationWave : public EnemyWave {
public:
    static void Describe(TypeBuilder<EnemyInstantiationWave>& type);

    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<Enemy>> enemyTemplates;
    FloatRange spawnIntervalRange{1, 2};
    float maxSpawnCount = 5;
    bool createEnemyPool = true;
    int initialPoolSize = 0;
    Ref<SceneObject> spawnEffectTemplate;
    float spawnDelay = 0.1f;

    const std::vector<Ref<Enemy>>& spawnedEnemies() const { return spawnedEnemies_; }

    void Activate() override;

private:
    void OnFirstFrame() override;
    void OnEnemyDestroyed();
    Routine SpawnEnemies();
    Routine SpawnEnemy(Ref<Enemy> enemyTemplate, Vec3 position, Quat rotation);

    float currentSpawnCount_ = 0;
    std::vector<Ref<Enemy>> spawnedEnemies_;
};

}  // namespace kova
