/*
 * Turns an enemy id into a live enemy in the arena. The id is looked up among the templates, a
 * pooled copy is placed, given health for the current round and, if it is a GenericEnemy, pointed
 * at the selected player. One of two entrance routines then brings it into play. The round comes
 * from ArenaLevelManager, which must therefore exist before anything is spawned.
 */
#include "game/modes/arena/ArenaEnemyManager.h"

#include "engine/tween/Tween.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/core/VisionCone.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/modes/arena/ArenaLevelManager.h"

namespace kova {

KOVA_TYPE(ArenaEnemyManager, Component) {
    KOVA_FIELDS(enemyTemplates, enemyContainer, spawnEffectTemplate, spawnDelay, enemyDropdownHeight,
                enemyDropdownDuration, shouldToggleEnemyAlertIcon, overrideEnemyTargetDetectionRange,
                enemyTargetDetectionRange, enemyHPUpgradeInfo);
}

void ArenaEnemyManager::OnFirstFrame() { Initialize(); }

void ArenaEnemyManager::Initialize() {
    // Starts from an empty map, so a repeated call picks up changed templates and keeps no old
    // entries.
    auto& lookup = lookup_.emplace();
    for (const Ref<Enemy>& enemy : enemyTemplates) {
        if (enemy) lookup[enemy->enemyId] = enemy;
    }
}

Ref<Enemy> ArenaEnemyManager::GetEnemyTemplate(EnemyId enemyId) {
    // Builds the lookup on demand, for callers that ask before this component's first frame.
    if (!lookup_) Initialize();
    const auto found = lookup_->find(enemyId);
    return found == lookup_->end() ? nullptr : found->second;
}

Vec3 ArenaEnemyManager::GetEnemySpawnPositionOffset(EnemyId enemyId) {
    const Ref<Enemy> original = GetEnemyTemplate(enemyId);
    return original ? original->spawnPositionOffset() : Vec3();
}

Ref<Enemy> ArenaEnemyManager::SpawnEnemy(EnemyId enemyId, Vec3 position, Vec3 angles, EnemySpawnMethod spawnMethod) {
    const Ref<Enemy> original = GetEnemyTemplate(enemyId);
    if (!original) return nullptr;

    const Ref<Enemy> enemy = Pool::Spawn(original, Placement{enemyContainer});
    enemy->object().SetPosition(position);
    enemy->object().SetEulerAngles(angles);
    enemy->DeathEvent.Subscribe(this, &ArenaEnemyManager::OnEnemyDestroyed);

    const int round = ArenaLevelManager::instance()->currentRoundIndex();
    // The base is the template's health, not the pooled copy's: a copy raised from 100 to 120 on
    // an earlier spawn would otherwise be raised again from 120.
    enemy->hpMax = enemyHPUpgradeInfo.GetCostForLevel(round, float(original->hpMax));
    enemy->ResetStats();

    if (const Ref<GenericEnemy> hunter = enemy.As<GenericEnemy>()) {
        if (overrideEnemyTargetDetectionRange) {
            hunter->SetTargetDetectionRange(enemyTargetDetectionRange);
            // A sight cone drawn to that range would lie red across the whole arena, and tells nothing to a fighter
            // whom every enemy hunts from the start.
            for (const Ref<VisionCone>& cone : hunter->GetAllInChildren<VisionCone>(Inactive::Include))
                cone->SetEnabled(false);
        }
        hunter->shouldToggleAlertIconOnTargetDetected = shouldToggleEnemyAlertIcon;
        const Ref<PlayerEntity> player = PlayerCharactersManager::instance()->selectedPlayer();
        if (player && !player->isDestroyed()) hunter->SetCurrentTarget(player);
    }

    // The entrance isn't awaited, so the caller gets the enemy while it may still be hidden or
    // falling.
    Start(spawnMethod == EnemySpawnMethod::Dropdown ? SpawnEnemy_Dropdown(enemy) : SpawnEnemy_Instant(enemy));
    return enemy;
}

Routine ArenaEnemyManager::SpawnEnemy_Instant(Ref<Enemy> enemy) {
    if (!spawnEffectTemplate) {
        enemy->object().SetActive(true);
        co_return;
    }
    enemy->object().SetActive(false);
    SpawnEffect(spawnEffectTemplate, enemy->object().position());
    if (spawnDelay > 0) co_await Seconds(spawnDelay);
    // The enemy may have gone during the delay, so the reference is tested again.
    if (enemy) enemy->object().SetActive(true);
}

Routine ArenaEnemyManager::SpawnEnemy_Dropdown(Ref<Enemy> enemy) {
    enemy->SetEnabled(false);
    enemy->SetCanHit(false);
    const Vec3 landing = enemy->object().position();
    // With the landing point at height 0 and the default drop of 10, the enemy starts at 10 and
    // comes down to 0 in one second. Until then it is disabled and can't be hit.
    co_await Tween::Move(enemy->object(), landing, enemyDropdownDuration).From(landing + kUp * enemyDropdownHeight);
    if (!enemy) co_return;

    enemy->SetEnabled(true);
    enemy->SetCanHit(true);
}

// Dropped at death because the enemy came from a pool: if it is reused, SpawnEnemy subscribes
// afresh.
void ArenaEnemyManager::OnEnemyDestroyed(Entity& entity, Ref<Entity>) { entity.DeathEvent.UnsubscribeAll(this); }

}  // namespace kova
