#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/arena/ArenaLevelData.h"

namespace kova {

class ArenaRoundIntroPanelController;
class Enemy;
class Entity;

/// The enemies of one wave of a round, as they come in.
class ArenaEnemyWave : public Component {
public:
    static void Describe(TypeBuilder<ArenaEnemyWave>& type);

    EnemyWaveInfo enemyWaveInfo;

    virtual bool isFinished() const { return isFinished_; }
    virtual void SetIsFinished(bool isFinished) { isFinished_ = isFinished; }
    const std::vector<Ref<Enemy>>& enemies() const { return enemies_; }

    void Initialize(const EnemyWaveInfo& waveInfo);
    /// Places the wave and starts each enemy's own delay. A wave that can spawn nobody counts as finished at once.
    Routine Run();
    void OnAllEnemiesDestroyed() { SetIsFinished(true); }

private:
    Routine SpawnEnemy(EnemySpawnInfo spawnInfo);
    void OnEnemyDestroyed(Entity& entity, Ref<Entity> attacker);

    bool isFinished_ = false;
    std::vector<Ref<Enemy>> enemies_;
};

/// One round being played: a wave set drawn from its candidates, and the waves of that set.
class ArenaRound : public Component {
public:
    static void Describe(TypeBuilder<ArenaRound>& type);

    ArenaRoundInfo roundInfo;

    virtual bool isFinished() const { return isFinished_; }
    const std::vector<Ref<ArenaEnemyWave>>& waves() const { return waves_; }
    const EnemyWaveSet& selectedWaveSet() const { return selectedWaveSet_; }

    void Initialize(const ArenaRoundInfo& info);
    Routine Run();
    bool IsAllWavesFinished() const;
    void ClearAllWaves();
    void OnAllWavesFinished();

private:
    Routine RunWaves_Delay();
    Routine RunWaves_Sequential();
    Routine RunWaveAfter(Ref<ArenaEnemyWave> wave, float delay);

    bool isFinished_ = false;
    std::vector<Ref<ArenaEnemyWave>> waves_;
    EnemyWaveSet selectedWaveSet_;
};

/// Puts the chosen fighter on the floor and plays the arena's rounds one after another, for as long as the scene lasts.
/// Past the last round, the last is played again and again, each time with tougher enemies.
class ArenaLevelManager : public Singleton<ArenaLevelManager> {
public:
    static void Describe(TypeBuilder<ArenaLevelManager>& type);

    Event<int> RoundStartedEvent;  ///< The round's index, from 0.
    Event<int> RoundClearedEvent;

    Ref<ArenaRoundIntroPanelController> arenaRoundIntroPanel;
    Ref<SceneObject> arenaRoundContainer;
    Ref<ArenaRound> arenaRoundTemplate;
    Ref<ArenaEnemyWave> enemyWaveTemplate;
    int initialRoundIndex = 0;
    float roundDelay = 2;  ///< Real seconds between the banner and the first wave.

    /// Rises as each round is cleared, so it is also the number of rounds cleared.
    int currentRoundIndex() const { return currentRoundIndex_; }
    const std::shared_ptr<ArenaLevelData>& levelData() const { return levelData_; }
    const ArenaRoundInfo& currentRoundInfo() const { return currentRoundInfo_; }
    Ref<ArenaRound> currentRound() const { return currentRound_; }

    void Initialize();
    const ArenaRoundInfo& GetNextRoundInfo() const;
    Ref<ArenaRound> CreateArenaRound(const ArenaRoundInfo& roundInfo);
    void DestroyArenaRound(const Ref<ArenaRound>& round);
    Ref<ArenaEnemyWave> CreateEnemyWave(ArenaRound& round, const EnemyWaveInfo& waveInfo);

    void OnFirstFrame() override;

private:
    Routine Begin();
    Routine WaitForStart();
    Routine ProcessRound();
    void OnRoundStarted();
    void OnRoundCleared();

    int currentRoundIndex_ = 0;
    std::shared_ptr<ArenaLevelData> levelData_;
    ArenaRoundInfo currentRoundInfo_;
    Ref<ArenaRound> currentRound_;
};

/// Helps to lay out the arena scene by hand; in play it removes itself at once.
class ArenaSandbox : public Singleton<ArenaSandbox> {
public:
    static void Describe(TypeBuilder<ArenaSandbox>& type);

    Ref<SceneObject> enemyContainer;
    Ref<SceneObject> platformContainer;
    Ref<SceneObject> platform;
    ArenaPlatformType platformType = ArenaPlatformType::Normal;

    void OnCreate() override;
};

}  // namespace kova
