#include "game/modes/merdeka/CoreDefence.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/ui/hud/StatBar.h"

namespace kova {

namespace MissionMerdeka2019 {

KOVA_TYPE(EnemySpawner, MissionMerdeka2018::EnemyHordeManager) {
    KOVA_FIELDS(spawnPointsParents, lastSpawnPointParent, firstSpawnPointParent, enemyStartPosition, incrementDuration,
                enemyMaxCountRangePerJump, maxSpawnCountRange, actionOnSpawnEnded);
    KOVA_METHODS(OnWaveClear);
}

void EnemySpawner::StartSpawnEnemies() {
    if (!spawnPointsParents.empty()) {
        firstSpawnPointParent = lastSpawnPointParent = Random::Range(0, int(spawnPointsParents.size()));
        spawnPoints = spawnPointsParents.at(std::size_t(lastSpawnPointParent))->children();
    }
    EnemyHordeManager::StartSpawnEnemies();
    Start(GrowBursts());
}

// One step may carry the maximum past the cap; the next one sets it back, and the minimum keeps what it gained.
Routine EnemySpawner::GrowBursts() {
    while (true) {
        co_await Seconds(incrementDuration);
        if (spawnCountRange.max >= maxSpawnCountRange) {
            spawnCountRange.max = maxSpawnCountRange;
            co_return;
        }
        spawnCountRange.min += enemyMaxCountRangePerJump;
        spawnCountRange.max += enemyMaxCountRangePerJump;
    }
}

Ref<GenericEnemy> EnemySpawner::SpawnEnemy(const Ref<GenericEnemy>& enemyTemplate, const Ref<SceneObject>& spawnPoint) {
    const Ref<GenericEnemy> enemy = EnemyHordeManager::SpawnEnemy(enemyTemplate, spawnPoint);
    if (!enemyStartPosition) return enemy;
    // A new enemy takes its own place as its start on its first frame, which would undo this one at its first life.
    World::Get().RunFirstFrame(*enemy);
    enemy->ChangeStartPosition(*enemyStartPosition);
    return enemy;
}

// The core's horde never lets itself be drawn away: whatever it chases, it is sent back to the core.
void EnemySpawner::Tick() { RetargetEnemies(false); }

KOVA_TYPE(EnemyDestroyer, Component) { KOVA_FIELDS(enemyDestroyerName, enemy, enemyLifeTime, currentLife); }

void EnemyDestroyer::OnCreate() {
    enemy = Get<GenericEnemy>();
    if (enemy) enemy->DeathEvent.Subscribe(this, &EnemyDestroyer::OnEnemyDeath);
}

bool EnemyDestroyer::IsDestroyerZone(const Collider& other) const {
    return other.object().name() == enemyDestroyerName;
}

void EnemyDestroyer::OnZoneEnter(Collider& other) {
    if (IsDestroyerZone(other)) enemy = Get<GenericEnemy>();
}

void EnemyDestroyer::OnZoneStay(Collider& other) {
    if (!IsDestroyerZone(other) || !enemy || enemy->isDestroyed()) return;
    if (currentLife >= enemyLifeTime) {
        enemy->Kill();
        SetEnabled(false);
        return;
    }
    currentLife += Time::delta();
}

void EnemyDestroyer::OnZoneExit(Collider& other) {
    if (!IsDestroyerZone(other)) return;
    currentLife = 0;
    SetEnabled(false);
}

// A pooled enemy comes back as a new one: the time its last life spent in a zone is not held against it.
void EnemyDestroyer::OnEnemyDeath(Entity& /*entity*/, Ref<Entity> /*attacker*/) { currentLife = 0; }

KOVA_TYPE(CoreStatPanel, ViewController) {
    KOVA_FIELDS(textTotalHpPercent, hpPercentStringFormat, flagHpBar, flagHpBarGradient, flagEntity, warningOverlay);
}

void CoreStatPanel::Tick() {
    const float fraction = float(flagEntity->hp()) / float(flagEntity->hpMax);
    if (flagHpBar) ShowShare(*flagHpBar, flagHpBarGradient, fraction);
    if (fraction < MissionMerdeka2018::FlagStatsPanelController::WarningFraction && warningOverlay &&
        !warningOverlay->isActive())
        warningOverlay->SetActive(true);
    if (textTotalHpPercent) textTotalHpPercent->SetText(Format(hpPercentStringFormat, RoundToInt(fraction * 100)));
}

KOVA_TYPE(MineEnemyTag, Component) { KOVA_METHODS(OnKilled); }

KOVA_TYPE(MineEnemyPanelController, UIViewController) {
    KOVA_FIELDS(textEnemyCount, enemyCountStringFormat);
    KOVA_PROPERTY(totalEnemyCount_, SetTotalEnemyCount);
    KOVA_PROPERTY(destroyedEnemyCount_, SetDestroyedEnemyCount);
}

KOVA_PLAIN_TYPE(CutsceneManager2019, CutscenePlayer);

}  // namespace MissionMerdeka2019

}  // namespace kova
