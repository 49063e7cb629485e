#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Enemy;
class PlayerEntity;

/// An area in which enemies keep dropping from the sky around a visible player.
class EnemyDropZone : public Component {
public:
    static void Describe(TypeBuilder<EnemyDropZone>& type);

    Ref<Collider> areaCollider;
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

    float spawnRadius = 7;
    float spawnAngleRange = 180;  ///< To either side of the player's facing.
    float spawnIntervalMin = 0.5f;
    float spawnIntervalMax = 1;
    float landedPositionY = 1;  ///< Above the zone's origin.
    float descendHeight = 10;
    float descendDuration = 0.5f;

    int spawnedEnemyCount() const { return spawnedEnemyCount_; }
    int existingEnemyCount() const { return existingEnemyCount_; }

    void Trigger();

private:
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    void OnEnemyKilled() { --existingEnemyCount_; }
    void RestartIfSpent();
    Vec3 PickLandingPoint() const;
    Routine SpawnEnemy(Vec3 position, Quat rotation);
    Routine RevealObjects();

    Ref<PlayerEntity> currentTarget_;
    float spawnCountdown_ = 0;
    int spawnedEnemyCount_ = 0;
    int existingEnemyCount_ = 0;
    int currentResetCount_ = 0;
};

}  // namespace kova
