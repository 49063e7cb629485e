/*
 * Declares the summoning ability, whose list, delays and two events are shared by the Summon
 * routine and the death handler.
 */
#pragma once

#include "game/entities/abilities/Ability.h"

namespace kova {

/// Activates waiting enemies, one after another.
class Ability_SummonBackup : public LastingAbility {
public:
    static void Describe(TypeBuilder<Ability_SummonBackup>& type);

    ReactionList<> BackupSummonedEvent;
    ReactionList<> AllBackupsClearedEvent;

    // Slots may be null. Initialize subscribes to the deaths of those present at that time.
    std::vector<Ref<Entity>> enemies;
    // Also waited after the last enemy, before BackupSummonedEvent.
    float activationInterval = 0.3f;
    float activationDelay = 0.1f;
    Ref<SceneObject> spawnEffectTemplate;
    float spawnDelay = 0.1f;  ///< Between an effect and its enemy.

    void SummonBackups() { Start(Summon()); }
    void ClearList();
    void OnBackupsSummoned() { BackupSummonedEvent(); }
    void OnAllBackupsCleared() { AllBackupsClearedEvent(); }

private:
    void Initialize() override;
    void TogglePower(bool active) override;
    Routine Summon();
    void OnEnemyDestroyed();
};

}  // namespace kova
