/*
 * Activates a list of waiting enemies in order and reports when all are beaten. Switching the
 * power on starts Summon, which raises the summoned event at its end. Deaths arrive separately
 * through the subscriptions made in Initialize.
 */
#include "game/entities/abilities/Ability_SummonBackup.h"

#include "game/entities/Effects.h"
#include "game/entities/Entity.h"

namespace kova {

KOVA_TYPE(Ability_SummonBackup, LastingAbility) {
    KOVA_FIELDS(BackupSummonedEvent, AllBackupsClearedEvent, enemies, activationInterval, activationDelay,
                spawnEffectTemplate, spawnDelay);
    KOVA_METHODS(SummonBackups, ClearList, OnBackupsSummoned, OnAllBackupsCleared);
}

void Ability_SummonBackup::Initialize() {
    LastingAbility::Initialize();
    for (const Ref<Entity>& enemy : enemies) {
        if (enemy) enemy->DeathEvent.Subscribe(this, &Ability_SummonBackup::OnEnemyDestroyed);
    }
}

void Ability_SummonBackup::TogglePower(bool active) {
    if (active) SummonBackups();
}

// Empties the slots but keeps the size, so a Summon in progress still has valid indices and skips
// the rest.
void Ability_SummonBackup::ClearList() { std::ranges::fill(enemies, nullptr); }

// With the default delays and three enemies that get effects, they activate at about 0.2, 0.6 and
// 1.0 seconds, and the event follows at 1.3.
Routine Ability_SummonBackup::Summon() {
    if (activationDelay > 0) co_await Seconds(activationDelay);

    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Ref<Entity> enemy = enemies[i];
        if (!enemy) continue;

        if (SpawnEffect(spawnEffectTemplate, enemy->position()) && spawnDelay > 0) co_await Seconds(spawnDelay);
        // Tested again because the enemy may be gone after the wait.
        if (enemy) enemy->object().SetActive(true);
        if (activationInterval > 0) co_await Seconds(activationInterval);
    }
    OnBackupsSummoned();
}

void Ability_SummonBackup::OnEnemyDestroyed() {
    // An empty slot counts as beaten.
    const auto isBeaten = [](const Ref<Entity>& enemy) { return !enemy || enemy->isDestroyed(); };
    if (std::ranges::all_of(enemies, isBeaten)) OnAllBackupsCleared();
}

}  // namespace kova
