/*
 * Runs a list of waves in order, or by a clock, and reveals objects when the fight is over.
 * Trigger asks for the first wave, ActivateWave starts a wave after a pause, and a wave's
 * WaveClearedEvent leads to OnWaveCleared, which asks for the next or finishes. The scheduler
 * drives the same spawner through Trigger and ActivateNextWave on its own timing.
 */
#include "game/enemies/spawning/EnemyWavesSpawner.h"

#include "engine/physics/Collider.h"
#include "game/data/run/RunState.h"
#include "game/enemies/spawning/EnemyWave.h"
#include "game/entities/PlayerEntity.h"
#include "game/level/switching/Switchable.h"

namespace kova {

KOVA_TYPE(EnemyWavesSpawner, Component) {
    KOVA_FIELDS(allWavesClearedEvent, newWaveStartedEvent, waves, waveActivationInterval, objectsToActivateOnCleared,
                objectsActivationDelay, triggerOnStart, spawnNextWaveOnWaveCleared);
    KOVA_METHODS(Trigger, ActivateNextWave, AssignWaves);
}

void EnemyWavesSpawner::OnFirstFrame() {
    for (const Ref<EnemyWave>& wave : waves) {
        if (!wave) continue;

        wave->WaveClearedEvent.Subscribe(this, &EnemyWavesSpawner::OnWaveCleared);
        wave->Deactivate();
    }
    SetAllActive(objectsToActivateOnCleared, false);
    if (triggerOnStart) Trigger();
}

void EnemyWavesSpawner::OnZoneEnter(Collider& other) {
    if (other.Get<PlayerEntity>()) Trigger();
}

void EnemyWavesSpawner::Trigger() {
    if (std::exchange(isTriggered_, true)) return;

    // With nothing to fight, the fight is over as it begins: a script waiting on it would otherwise wait for ever.
    if (std::ranges::none_of(waves, [](const Ref<EnemyWave>& wave) { return bool(wave); })) return FinishAllWaves();
    Start(ActivateWave(0));
}

void EnemyWavesSpawner::AssignWaves() { waves = GetAllInChildren<EnemyWave>(Inactive::Include); }

Routine EnemyWavesSpawner::ActivateWave(int index) {
    while (spawnNextWaveOnWaveCleared && index < totalWaveCount() && !waves[index]) ++index;
    // currentWaveIndex_ moves only after the pause below, so two requests during it can name the
    // same wave. The set refuses the second, and no index starts twice.
    if (index >= totalWaveCount() || !requestedWaves_.insert(index).second) co_return;

    lastSpawnTime_ = Time::now();
    if (waveActivationInterval > 0) co_await Seconds(waveActivationInterval);

    // Set even for an empty entry, so that ActivateNextWave can get past it when waves do not
    // follow from clearing.
    currentWaveIndex_ = index;
    if (!waves[index]) co_return;

    waves[index]->Activate();
    newWaveStartedEvent();
}

void EnemyWavesSpawner::OnWaveCleared() {
    // Looks at the whole list, as waves sent by the clock can be cleared in any order.
    if (std::ranges::any_of(waves, [](const Ref<EnemyWave>& wave) { return wave && !wave->isCleared(); })) {
        if (spawnNextWaveOnWaveCleared) ActivateNextWave();
        return;
    }

    FinishAllWaves();
}

void EnemyWavesSpawner::FinishAllWaves() {
    isAllWavesCleared_ = true;
    allWavesClearedEvent();
    Start(RevealObjects());
}

Routine EnemyWavesSpawner::RevealObjects() {
    co_await Seconds(objectsActivationDelay);
    SetAllActive(objectsToActivateOnCleared, true);
}

KOVA_TYPE(EnemyWaveSpawnerScheduler, Component) { KOVA_FIELDS(enemyWavesSpawner, waveSpawnTimeList); }

float EnemyWaveSpawnerScheduler::GetTimeToSpawnNextWave() const {
    // With times {5, 10}, the first wave waits 5 seconds, the second 10, and a third 0.
    const std::size_t index = enemyWavesSpawner->isTriggered() ? enemyWavesSpawner->currentWaveIndex() + 1 : 0;
    return index < waveSpawnTimeList.size() ? waveSpawnTimeList[index] : 0;
}

void EnemyWaveSpawnerScheduler::Tick() {
    if (IsGamePaused() || !IsLevelBeingPlayed() || enemyWavesSpawner->isAllWavesCleared()) return;

    elapsedTime_ += Time::delta();
    // Where the wait is 0, this asks again on each tick; requestedWaves_ turns away repeats for
    // the same wave.
    if (elapsedTime_ <= GetTimeToSpawnNextWave()) return;

    elapsedTime_ = 0;
    enemyWavesSpawner->isTriggered() ? enemyWavesSpawner->ActivateNextWave() : enemyWavesSpawner->Trigger();
}

}  // namespace kova
