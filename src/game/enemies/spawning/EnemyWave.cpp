/*
 * Runs two kinds of wave and reports once when a wave's enemies are dead. Activate switches the
 * wave's object on and starts a routine that brings the enemies in with pauses; their DeathEvent
 * leads back to OnEnemyDestroyed, which calls OnWaveCleared when none is left. One kind reveals
 * enemies from the scene, the other spawns them from a pool and keeps its own list.
 */
#include "game/enemies/spawning/EnemyWave.h"

#include "game/enemies/core/Enemy.h"
#include "game/entities/Effects.h"

namespace kova {

KOVA_PLAIN_TYPE(EnemyWave, Component);

void EnemyWave::OnWaveCleared() {
    if (!std::exchange(isCleared_, true)) WaveClearedEvent();
}

KOVA_TYPE(EnemyActivationWave, EnemyWave) {
    KOVA_FIELDS(enemies, activationInterval, activationDelay, spawnEffectTemplate, spawnDelay);
    KOVA_METHODS(AssignEnemies);
}

void EnemyActivationWave::OnFirstFrame() {
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy) enemy->DeathEvent.Subscribe(this, &EnemyActivationWave::OnEnemyDestroyed);
    }
}

void EnemyActivationWave::Activate() {
    EnemyWave::Activate();
    Start(ActivateEnemies());
}

void EnemyActivationWave::Deactivate() {
    EnemyWave::Deactivate();
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy) enemy->object().SetActive(false);
    }
}

void EnemyActivationWave::AssignEnemies() { enemies = GetAllInChildren<Enemy>(Inactive::Include); }

Routine EnemyActivationWave::ActivateEnemies() {
    if (activationDelay > 0) co_await Seconds(activationDelay);
    for (const Ref<Enemy> enemy : std::vector(enemies)) {
        if (!enemy) continue;

        // The pause gives the effect time to show, so it is skipped when SpawnEffect returns
        // nothing.
        if (SpawnEffect(spawnEffectTemplate, enemy->position()) && spawnDelay > 0) co_await Seconds(spawnDelay);
        if (enemy) enemy->object().SetActive(true);
        if (activationInterval > 0) co_await Seconds(activationInterval);
    }
}

void EnemyActivationWave::OnEnemyDestroyed() {
    if (Enemy::AreAllDestroyed(enemies)) OnWaveCleared();
}

KOVA_TYPE(EnemyInstantiationWave, EnemyWave) {
    KOVA_FIELDS(spawnPoints, enemyTemplates, spawnIntervalRange, maxSpawnCount, createEnemyPool, initialPoolSize,
                spawnEffectTemplate, spawnDelay);
}

void EnemyInstantiationWave::OnFirstFrame() {
    if (!createEnemyPool) return;
    for (const Ref<Enemy>& enemyTemplate : enemyTemplates) Pool::Create(enemyTemplate->object(), initialPoolSize);
}

void EnemyInstantiationWave::Activate() {
    EnemyWave::Activate();
    Start(SpawnEnemies());
}

Routine EnemyInstantiationWave::SpawnEnemies() {
    if (spawnPoints.empty() || enemyTemplates.empty()) {
        co_return Log::Error("{} needs spawn points and enemy templates.", object().path());
    }

    while (currentSpawnCount_ < maxSpawnCount) {
        const Ref<SceneObject> point = Random::Pick(spawnPoints);
        Start(SpawnEnemy(Random::Pick(enemyTemplates), point->position(), point->rotation()));
        co_await Seconds(spawnIntervalRange.GetRandomValue());
    }
}

Routine EnemyInstantiationWave::SpawnEnemy(Ref<Enemy> enemyTemplate, Vec3 position, Quat rotation) {
    // Counted before the wait, so that SpawnEnemies includes enemies whose effect is still
    // playing. Counted after it, a spawnDelay longer than the interval would let too many start.
    ++currentSpawnCount_;
    if (SpawnEffect(spawnEffectTemplate, position) && spawnDelay > 0) co_await Seconds(spawnDelay);

    const Ref<Enemy> enemy = Pool::Spawn(enemyTemplate, position, rotation);
    // A pooled enemy can return with the subscription from its last life. Dropping it first keeps
    // one death from calling OnEnemyDestroyed twice.
    enemy->DeathEvent.UnsubscribeAll(this);
    enemy->DeathEvent.Subscribe(this, &EnemyInstantiationWave::OnEnemyDestroyed);
    enemy->object().SetActive(true);
    enemy->ResetStats();
    spawnedEnemies_.push_back(enemy);
}

void EnemyInstantiationWave::OnEnemyDestroyed() {
    // Deaths while enemies are still to come do not clear the wave: with 5 to spawn, losing the
    // first 3 leaves the size at 3. The list grows by one for each arrival, even when the pool
    // hands out the same enemy again.
    if (float(spawnedEnemies_.size()) >= maxSpawnCount && Enemy::AreAllDestroyed(spawnedEnemies_)) OnWaveCleared();
}

}  // namespace kova
