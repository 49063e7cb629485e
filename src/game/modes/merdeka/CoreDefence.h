#pragma once

#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/modes/merdeka/FlagDefence.h"

namespace kova {

class GenericEnemy;

namespace MissionMerdeka2019 {

/// The horde of the control room: it picks one group of spawn points at each start, sends its enemies at the core
/// whatever else they meet, and grows its bursts at a steady pace up to a cap.
class EnemySpawner : public MissionMerdeka2018::EnemyHordeManager {
public:
    static void Describe(TypeBuilder<EnemySpawner>& type);

    using EnemySpawnInfo = MissionMerdeka2018::EnemyHordeManager::EnemySpawnInfo;

    std::vector<Ref<SceneObject>> spawnPointsParents;  ///< The children of one are the points in use.
    int lastSpawnPointParent = 0;
    int firstSpawnPointParent = 0;
    Ref<SceneObject> enemyStartPosition;  ///< Where every enemy it sends counts as having started.
    float incrementDuration = 10;         ///< Scaled seconds between two growth steps.
    int enemyMaxCountRangePerJump = 1;    ///< Added to both ends of the burst range at each step.
    int maxSpawnCountRange = 8;           ///< The cap of the burst range's maximum.
    Event<> actionOnSpawnEnded;

    /// Each call also starts a further growth of the bursts, which stopping doesn't end.
    void StartSpawnEnemies() override;
    void OnWaveClear() { actionOnSpawnEnded(); }

protected:
    void Tick() override;
    Ref<GenericEnemy> SpawnEnemy(const Ref<GenericEnemy>& enemyTemplate, const Ref<SceneObject>& spawnPoint) override;

private:
    Routine GrowBursts();
};

/// On an enemy: one that lingers in a zone named `enemyDestroyerName` for `enemyLifeTime` without a break is killed.
/// Each life starts its count afresh.
class EnemyDestroyer : public Component {
public:
    static void Describe(TypeBuilder<EnemyDestroyer>& type);

    std::string enemyDestroyerName = "EnemyDestroyer";
    Ref<GenericEnemy> enemy;
    float enemyLifeTime = 30;  ///< Scaled seconds.
    float currentLife = 0;     ///< Spent in the zone so far.

    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnZoneStay(Collider& other) override;

private:
    bool IsDestroyerZone(const Collider& other) const;
    void OnEnemyDeath(Entity& entity, Ref<Entity> attacker);
};

/// The core's health on the HUD. The warning comes on when it falls below a fifth, and stays on.
class CoreStatPanel : public ViewController {
public:
    static void Describe(TypeBuilder<CoreStatPanel>& type);

    Ref<Label> textTotalHpPercent;
    std::string hpPercentStringFormat = "{0} %";
    Ref<Image> flagHpBar;
    std::vector<Color> flagHpBarGradient;  ///< Evenly spread from empty to full.
    Ref<Entity> flagEntity;
    Ref<SceneObject> warningOverlay;

protected:
    void Tick() override;
};

class MineEnemyPanelController;

/// Marks a mine, whose destruction the search counts.
class MineEnemyTag : public EnemyTallyTag<MineEnemyPanelController> {
public:
    static void Describe(TypeBuilder<MineEnemyTag>& type);
};

/// The HUD's count of mines destroyed of all that were laid.
class MineEnemyPanelController : public EnemyTallyPanel<MineEnemyPanelController> {
public:
    static void Describe(TypeBuilder<MineEnemyPanelController>& type);
};

/// The scene's own cutscene player, held by the scripts that use it.
class CutsceneManager2019 : public CutscenePlayer {};

}  // namespace MissionMerdeka2019

}  // namespace kova
