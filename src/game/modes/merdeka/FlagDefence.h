#pragma once

#include "game/entities/Entity.h"
#include "game/framework/helpers/Ranges.h"
#include "game/framework/views/ViewController.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/merdeka/EnemyTally.h"

namespace kova {

class GenericEnemy;
class Image;
class Label;
class ProjectileWeapon;

namespace MissionMerdeka2018 {

/// What the squad defends. It takes damage only while the level is played, and its loss ends the level with no offer
/// of a revival.
class FlagEntity : public Entity {
public:
    void ApplyDamage(const Damage& damage) override;

protected:
    void OnKilled(Ref<Entity> attacker) override;
};

/// Sends endless bursts of enemies, drawn by weight, against one target. They go for a player only while he is nearer
/// to them than the target is.
class EnemyHordeManager : public Component {
public:
    static void Describe(TypeBuilder<EnemyHordeManager>& type);

    struct EnemySpawnInfo {
        static void Describe(TypeBuilder<EnemySpawnInfo>& type);

        Ref<GenericEnemy> enemyTemplate;
        float spawnProbability = 1;  ///< A weight among the others.
    };

    Ref<Entity> attackTarget;
    std::vector<Ref<SceneObject>> spawnPoints;
    Ref<SceneObject> spawnedEnemiesContainer;
    std::vector<EnemySpawnInfo> enemySpawnInfoList;
    int maxAliveEnemyCount = 30;
    IntRange spawnCountRange{2, 5};       ///< Enemies in a burst; the maximum is never drawn.
    FloatRange spawnIntervalRange{2, 5};  ///< Scaled seconds between bursts.
    bool spawningOnStart = false;

    int spawnedEnemyCount = 0;
    int destroyedEnemyCount = 0;                    ///< Every death of one it spawned, whoever caused it.
    std::vector<Ref<GenericEnemy>> spawnedEnemies;  ///< Those still alive.

    virtual void StartSpawnEnemies();  ///< Afresh, if it was spawning already.
    void StopSpawnEnemies();           ///< Those already out stay, and keep going for the target.

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;

    /// Sends every live enemy at the target, or only those to which the target is nearer than their own.
    void RetargetEnemies(bool onlyWhenNearer);
    /// Cut so that no more than `maxAliveEnemyCount` are alive; 0 or less when none may come.
    int DrawBurstSize() const;
    virtual Ref<GenericEnemy> SpawnEnemy(const Ref<GenericEnemy>& enemyTemplate, const Ref<SceneObject>& spawnPoint);

    RoutineHandle spawnRoutine_;
    std::vector<float> enemyWaveProbabilityList_;

private:
    Routine SpawnBursts();
    void OnEnemyDeath(Entity& entity, Ref<Entity> attacker);
};

/// A gun that shells the stadium while any of the robots that man it is standing.
class ArtilleryWeapon : public SwitchableObject {
public:
    static void Describe(TypeBuilder<ArtilleryWeapon>& type);

    Ref<ProjectileWeapon> projectileWeapon;
    std::vector<Ref<Entity>> operators;

    void Fire();
    void OnOperatorDestroyed(Entity& entity, Ref<Entity> attacker);

protected:
    void OnFirstFrame() override;
};

class GoldEnemyPanelController;

/// Marks an enemy whose destruction counts towards the perfect ending.
class GoldEnemyTag : public EnemyTallyTag<GoldEnemyPanelController> {
public:
    static void Describe(TypeBuilder<GoldEnemyTag>& type);
};

/// The HUD's count of gold enemies destroyed of all that came.
class GoldEnemyPanelController : public EnemyTallyPanel<GoldEnemyPanelController> {
public:
    static void Describe(TypeBuilder<GoldEnemyPanelController>& type);
};

/// The flag's health on the HUD, with the barrier's added on top of it once the barrier stands: a full flag behind a
/// full barrier reads 200 %. The warning comes on when the flag falls below a fifth, and stays on.
class FlagStatsPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<FlagStatsPanelController>& type);

    static constexpr float WarningFraction = 0.2f;

    Ref<Label> textTotalHpPercent;
    std::string hpPercentStringFormat = "{0} %";
    Ref<Image> flagHpBar;
    std::vector<Color> flagHpBarGradient;  ///< Evenly spread from empty to full.
    Ref<SceneObject> barrierHpPanel;
    Ref<Image> barrierHpBar;
    Ref<Entity> flagEntity;
    Ref<Entity> flagBarrier;
    Ref<SceneObject> warningOverlay;

protected:
    void Tick() override;
};

}  // namespace MissionMerdeka2018

}  // namespace kova
