/*
 * Runs the arena as nested routines: the level manager plays rounds, a round plays the waves of
 * its drawn set, and a wave spawns enemies. Each layer reports back through a finished flag that
 * the layer above polls. Enemy deaths set the wave's flag, finished waves let the round set its
 * own, and the manager then raises the round index and goes on. The rounds come from
 * ArenaLevelDataManager, and the same index sets enemy health in ArenaEnemyManager.
 */
#include "game/modes/arena/ArenaLevelManager.h"

#include "engine/core/Random.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/Enemy.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/modes/arena/ArenaEnemyManager.h"
#include "game/modes/arena/ArenaPlatforms.h"
#include "game/ui/hud/Banners.h"

namespace kova {

KOVA_TYPE(ArenaEnemyWave, Component) {}

void ArenaEnemyWave::Initialize(const EnemyWaveInfo& waveInfo) {
    enemyWaveInfo = waveInfo;
    SetIsFinished(false);
}

Routine ArenaEnemyWave::Run() {
    // Must come before the loop below, which hands each SpawnEnemy its own copy of the placed
    // spawn info.
    enemyWaveInfo.SetSpawnInfoPositionRotation(*ArenaPlatformManager::instance()->currentPlatform());

    const Ref<ArenaEnemyManager> enemyManager = ArenaEnemyManager::instance();
    const bool canSpawnAnyone = std::ranges::any_of(enemyWaveInfo.spawnInfoList, [&](const EnemySpawnInfo& info) {
        return bool(enemyManager->GetEnemyTemplate(info.enemyId));
    });
    // With nobody to spawn there would be no death to set the flag, and the round would wait
    // forever. An empty spawn list ends here too.
    if (!canSpawnAnyone) {
        Log::Error("An arena wave has no enemy that the arena can spawn; it counts as finished.");
        SetIsFinished(true);
        co_return;
    }
    for (const EnemySpawnInfo& spawnInfo : enemyWaveInfo.spawnInfoList) Start(SpawnEnemy(spawnInfo));
}

Routine ArenaEnemyWave::SpawnEnemy(EnemySpawnInfo spawnInfo) {
    if (spawnInfo.delay > 0) co_await Seconds(spawnInfo.delay);

    const Ref<Enemy> enemy = ArenaEnemyManager::instance()->SpawnEnemy(spawnInfo.enemyId, spawnInfo.spawnPosition(),
                                                                       spawnInfo.spawnAngles(), spawnInfo.method);
    // An enemy without a template is passed over; the rest of the wave still comes.
    if (!enemy) co_return;

    enemies_.push_back(enemy);
    enemy->DeathEvent.Subscribe(this, &ArenaEnemyWave::OnEnemyDestroyed);
}

void ArenaEnemyWave::OnEnemyDestroyed(Entity& entity, Ref<Entity>) {
    entity.DeathEvent.UnsubscribeAll(this);
    // Clears out the enemy that just died, along with references whose enemy is already gone.
    std::erase_if(enemies_, [&](const Ref<Enemy>& enemy) { return !enemy || enemy == &entity; });
    if (std::ranges::none_of(enemies_, [](const Ref<Enemy>& enemy) { return enemy && !enemy->isDestroyed(); }))
        SetIsFinished(true);
}

KOVA_TYPE(ArenaRound, Component) {}

void ArenaRound::Initialize(const ArenaRoundInfo& info) {
    roundInfo = info;
    // There is no check for an empty list here: LoadLevelData refuses rounds without wave sets.
    selectedWaveSet_ = roundInfo.enemyWaveSets[Random::Range(0, int(roundInfo.enemyWaveSets.size()))];
    isFinished_ = false;
}

Routine ArenaRound::Run() {
    switch (selectedWaveSet_.appearanceType) {
        case EnemyWaveAppearanceType::Delay: co_await RunWaves_Delay(); break;
        case EnemyWaveAppearanceType::Sequential: co_await RunWaves_Sequential(); break;
    }
    // In the Delay case the call above returns while waves are still waiting or fighting, so this
    // is where the round holds. After Sequential, the condition is already met.
    co_await Until([this] { return IsAllWavesFinished(); });
    OnAllWavesFinished();
}

Routine ArenaRound::RunWaves_Delay() {
    const Ref<ArenaLevelManager> levelManager = ArenaLevelManager::instance();
    for (const EnemyWaveInfo& info : selectedWaveSet_.waveInfoList) {
        // Created up front, before its delay has passed: a wave starts out unfinished, so the
        // round can't end while one is still waiting.
        const Ref<ArenaEnemyWave> wave = waves_.emplace_back(levelManager->CreateEnemyWave(*this, info));
        // The delays run side by side from the same moment: waves with 0, 5 and 10 start at 0, 5
        // and 10 seconds, not at 0, 5 and 15.
        Start(RunWaveAfter(wave, info.delay));
    }
    co_return;
}

Routine ArenaRound::RunWaveAfter(Ref<ArenaEnemyWave> wave, float delay) {
    co_await Seconds(delay);
    wave->Start(wave->Run());
}

Routine ArenaRound::RunWaves_Sequential() {
    const Ref<ArenaLevelManager> levelManager = ArenaLevelManager::instance();
    for (std::size_t index = 0; index < selectedWaveSet_.waveInfoList.size(); ++index) {
        const Ref<ArenaEnemyWave> wave =
            waves_.emplace_back(levelManager->CreateEnemyWave(*this, selectedWaveSet_.waveInfoList[index]));
        co_await wave->Run();
        // Run returns once the spawns are started, so the fight itself is waited for here. A
        // destroyed wave counts as finished, which keeps the sequence from hanging.
        co_await Until([wave] { return !wave || wave->isFinished(); });
    }
}

bool ArenaRound::IsAllWavesFinished() const {
    // True for an empty list as well, so it tells something only after the waves have been
    // created.
    return std::ranges::all_of(waves_, [](const Ref<ArenaEnemyWave>& wave) { return !wave || wave->isFinished(); });
}

void ArenaRound::ClearAllWaves() {
    for (const Ref<ArenaEnemyWave>& wave : waves_) {
        if (wave) wave->object().Destroy();
    }
    waves_.clear();
}

void ArenaRound::OnAllWavesFinished() {
    isFinished_ = true;
    ClearAllWaves();
}

KOVA_TYPE(ArenaLevelManager, Component) {
    KOVA_FIELDS(arenaRoundIntroPanel, arenaRoundContainer, arenaRoundTemplate, enemyWaveTemplate, initialRoundIndex,
                roundDelay);
}

void ArenaLevelManager::OnFirstFrame() { Start(Begin()); }

Routine ArenaLevelManager::Begin() {
    // Puts Initialize one frame later, after the first-frame work of components that start
    // together with this one.
    co_await NextFrame();
    Initialize();
    if (levelData_) Start(WaitForStart());
}

void ArenaLevelManager::Initialize() {
    currentRoundIndex_ = initialRoundIndex;
    levelData_ = ArenaLevelDataManager::levelData();
    if (!levelData_) return Log::Error("The arena has no rounds to play.");

    currentRoundInfo_ = GetNextRoundInfo();
    const Ref<ArenaPlatformManager> platforms = ArenaPlatformManager::instance();
    // The platform has to be set up before the fighter is spawned, because the spawn point belongs
    // to it.
    platforms->Initialize(currentRoundInfo_.platformInfo.platformType);

    const Ref<SceneObject> warpPoint = platforms->currentPlatform()->warpPoint;
    const CharacterId characterId = ArenaLevelDataManager::instance()->characterId;
    PlayerSpawner::SpawnPlayer(characterId, warpPoint->position(), warpPoint->rotation(),
                               {.order = 0, .applySpawnPositionOffset = true, .recordDebutPlayer = true});
    PlayerCharactersManager::instance()->SwitchPlayer(characterId);
}

const ArenaRoundInfo& ArenaLevelManager::GetNextRoundInfo() const {
    const int last = int(levelData_->roundInfoList.size()) - 1;
    // Only the lookup is clamped, not the index. With 5 rounds and index 7 this gives the round at
    // 4, while enemy health is still worked out for 7.
    return levelData_->roundInfoList[std::clamp(currentRoundIndex_, 0, last)];
}

Ref<ArenaRound> ArenaLevelManager::CreateArenaRound(const ArenaRoundInfo& roundInfo) {
    const Ref<ArenaRound> round = Instantiate(arenaRoundTemplate, Placement{arenaRoundContainer});
    round->Initialize(roundInfo);
    return round;
}

void ArenaLevelManager::DestroyArenaRound(const Ref<ArenaRound>& round) {
    if (round) round->object().Destroy();
}

Ref<ArenaEnemyWave> ArenaLevelManager::CreateEnemyWave(ArenaRound& round, const EnemyWaveInfo& waveInfo) {
    const Ref<ArenaEnemyWave> wave = Instantiate(enemyWaveTemplate, Placement{Ref(round.object())});
    wave->Initialize(waveInfo);
    return wave;
}

Routine ArenaLevelManager::WaitForStart() {
    co_await Until([] { return IsLevelBeingPlayed(); });
    Start(ProcessRound());
}

// The loop pays no heed to the game state once it runs: rounds go on under the lose view until the scene ends.
Routine ArenaLevelManager::ProcessRound() {
    const Ref<ArenaPlatformManager> platforms = ArenaPlatformManager::instance();
    while (true) {
        currentRoundInfo_ = GetNextRoundInfo();
        currentRound_ = CreateArenaRound(currentRoundInfo_);
        OnRoundStarted();
        // Counted in real time, so the pause keeps its length when game time is slowed.
        co_await RealSeconds(roundDelay);

        currentRound_->Start(currentRound_->Run());
        co_await Until([this] { return currentRound_->isFinished(); });

        // Comes before the index rises, so listeners get the round just won: the first clear sends
        // 0, and the index then becomes 1.
        OnRoundCleared();
        DestroyArenaRound(currentRound_);
        ++currentRoundIndex_;
        const ArenaPlatformType nextType = GetNextRoundInfo().platformInfo.platformType;
        // The index already points to the coming round, while currentRoundInfo_ still holds the
        // one just played. The switch is awaited, so the next round can't begin on a changing
        // floor.
        if (nextType != currentRoundInfo_.platformInfo.platformType) {
            co_await platforms->Start(platforms->StartSwitchPlatformSequence(nextType));
        }
    }
}

void ArenaLevelManager::OnRoundStarted() {
    if (arenaRoundIntroPanel) arenaRoundIntroPanel->Show();
    RoundStartedEvent(currentRoundIndex_);
}

void ArenaLevelManager::OnRoundCleared() { RoundClearedEvent(currentRoundIndex_); }

KOVA_TYPE(ArenaSandbox, Component) { KOVA_FIELDS(enemyContainer, platformContainer, platform, platformType); }

// Removes the whole scene object, not just this component.
void ArenaSandbox::OnCreate() { object().Destroy(); }

}  // namespace kova
