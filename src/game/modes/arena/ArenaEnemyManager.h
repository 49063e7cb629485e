#pragma once

#include "game/data/design/UpgradeInfo.h"
#include "game/enemies/spawning/ArenaWaveRecords.h"
#include "game/framework/Singleton.h"

namespace kova {

class Enemy;
class Entity;

/// Brings the arena's enemies in: from its templates, tougher each round, already hunting the fighter.
class ArenaEnemyManager : public Singleton<ArenaEnemyManager> {
public:
    static void Describe(TypeBuilder<ArenaEnemyManager>& type);

    std::vector<Ref<Enemy>> enemyTemplates;  ///< One of each kind; a later one replaces an earlier.
    Ref<SceneObject> enemyContainer;
    Ref<SceneObject> spawnEffectTemplate;
    float spawnDelay = 0.1f;  ///< Game seconds between the effect and the enemy.
    float enemyDropdownHeight = 10;
    float enemyDropdownDuration = 1;
    bool shouldToggleEnemyAlertIcon = false;
    bool overrideEnemyTargetDetectionRange = true;
    float enemyTargetDetectionRange = 100;
    /// The health curve over the round index, with each enemy's own health as its base. Keep `nearestRoundNumber`
    /// small: at the default 50 every weak enemy would round down to nothing.
    UpgradeInfo enemyHPUpgradeInfo;

    void Initialize();
    Ref<Enemy> GetEnemyTemplate(EnemyId enemyId);
    Vec3 GetEnemySpawnPositionOffset(EnemyId enemyId);
    /// None when there is no template of that kind.
    Ref<Enemy> SpawnEnemy(EnemyId enemyId, Vec3 position, Vec3 angles, EnemySpawnMethod spawnMethod);

    void OnFirstFrame() override;

private:
    Routine SpawnEnemy_Instant(Ref<Enemy> enemy);
    Routine SpawnEnemy_Dropdown(Ref<Enemy> enemy);
    void OnEnemyDestroyed(Entity& entity, Ref<Entity> attacker);

    std::optional<std::map<EnemyId, Ref<Enemy>>> lookup_;
};

}  // namespace kova
