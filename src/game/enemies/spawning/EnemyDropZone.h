#pragma once

#include "game/level/hazards/DropZone.h"

namespace kova {

class Enemy;

/// Drops enemies, which can neither act nor be hit until they have landed.
class EnemyDropZone : public DropZone {
public:
    static void Describe(TypeBuilder<EnemyDropZone>& type);

    Ref<SceneObject> enemyContainer;
    Ref<Enemy> enemyTemplate;
    int maxEnemyCount = 10;  ///< Alive at once with `keepSpawning`, and otherwise in all.
    bool keepSpawning = true;
    bool selfReset = false;  ///< Starts over when something leaves the zone after the last drop has died.
    int resetCount = 0;      ///< 0 for no limit.

    bool triggerActive = false;  ///< The last drop reveals `sceneObjects`.
    float activationDelay = 0.5f;
    float activationInterval = 0.1f;
    std::vector<Ref<SceneObject>> sceneObjects;

    int spawnedEnemyCount() const { return spawnedEnemyCount_; }
    int existingEnemyCount() const { return existingEnemyCount_; }

    void Trigger();

private:
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnZoneExit(Collider& other) override;

    void OnEnemyKilled() { --existingEnemyCount_; }
    void RestartIfSpent();
    void SpawnObject(Vec3 landingPoint, Quat facing) override;
    Routine RevealObjects();

    int spawnedEnemyCount_ = 0;
    int existingEnemyCount_ = 0;
    int currentResetCount_ = 0;
};

}  // namespace kova
