/*
 * Drops enemies up to a limit, counting both how many have come and how many still live. Tick
 * spends the allowance through CountDownToNextDrop, SpawnObject raises both counts, and a
 * DeathEvent lowers the living one. Once a limited zone is spent, Tick reveals the scene objects,
 * and an exit from the zone may start another round.
 */
#include "game/enemies/spawning/EnemyDropZone.h"

#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/enemies/core/Enemy.h"
#include "game/level/switching/Switchable.h"

namespace kova {

KOVA_TYPE(EnemyDropZone, DropZone) {
    KOVA_FIELDS(enemyContainer, enemyTemplate, maxEnemyCount, keepSpawning, selfReset, resetCount, triggerActive,
                activationDelay, activationInterval, sceneObjects);
    KOVA_METHODS(Trigger);
}

void EnemyDropZone::OnFirstFrame() { SetAllActive(sceneObjects, false); }

void EnemyDropZone::OnDeactivated() { SetAllActive(sceneObjects, false); }

void EnemyDropZone::OnZoneExit(Collider& other) {
    DropZone::OnZoneExit(other);
    if (selfReset) RestartIfSpent();
}

void EnemyDropZone::RestartIfSpent() {
    if (spawnedEnemyCount_ != maxEnemyCount || existingEnemyCount_ != 0) return;
    // With resetCount 2, the first restart makes currentResetCount_ 1 and the second makes it 2,
    // which clears selfReset. At 0 this check is skipped.
    if (resetCount != 0 && currentResetCount_ >= resetCount) return;

    spawnedEnemyCount_ = 0;
    if (++currentResetCount_ == resetCount) selfReset = false;
}

void EnemyDropZone::Tick() {
    if (!enemyTemplate || (keepSpawning && existingEnemyCount_ >= maxEnemyCount)) return;
    if (!keepSpawning && spawnedEnemyCount_ >= maxEnemyCount) return Trigger();

    CountDownToNextDrop();
}

void EnemyDropZone::SpawnObject(Vec3 landingPoint, Quat facing) {
    ++spawnedEnemyCount_;
    ++existingEnemyCount_;
    const Ref<Enemy> enemy = Instantiate(enemyTemplate, {.position = landingPoint, .rotation = facing});
    if (enemyContainer) enemy->object().SetParent(enemyContainer);
    enemy->DeathEvent.Subscribe(this, &EnemyDropZone::OnEnemyKilled);

    enemy->SetEnabled(false);
    enemy->SetCanHit(false);
    Descend(enemy->object()).OnComplete(enemy, [enemy] {
        enemy->SetEnabled(true);
        enemy->SetCanHit(true);
    });
}

void EnemyDropZone::Trigger() {
    // Tick comes here again and again once the zone is spent, so clearing triggerActive lets only
    // the first call start the reveal. A restart does not set it again.
    if (std::exchange(triggerActive, false)) Start(RevealObjects());
}

Routine EnemyDropZone::RevealObjects() {
    co_await Seconds(activationDelay);
    // Walks a copy, because the waits leave time for sceneObjects to change.
    for (const Ref<SceneObject> sceneObject : std::vector(sceneObjects)) {
        if (!sceneObject) continue;

        sceneObject->SetActive(true);
        co_await Seconds(activationInterval);
    }
}

}  // namespace kova
