/*
 * Runs one of two reaction lists, depending on whether a live enemy threatens the current player,
 * and refuses when there is no current player.
 */
#include "game/level/triggers/ClearOfEnemiesGate.h"

#include "engine/scene/Scenes.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_TYPE(ClearOfEnemiesGate, Component) {
    KOVA_FIELDS(reach, chaseReach, onClear, onRefused);
    KOVA_METHODS(Pass);
}

void ClearOfEnemiesGate::Pass() {
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (hero && IsClearAround(*hero)) return onClear();
    onRefused();
}

bool ClearOfEnemiesGate::IsClearAround(const Entity& hero) const {
    for (const Ref<GenericEnemy>& enemy : Scenes::FindAll<GenericEnemy>()) {
        if (!enemy->isLive() || enemy->isDestroyed()) continue;

        const float distance = Distance(enemy->position(), hero.position());
        const bool isAfterHero = enemy->currentTarget == hero;
        // With the defaults, an enemy 10 units away blocks only if it targets this hero; at 7 or
        // less it blocks regardless, and beyond 14 it does not count.
        if (distance <= reach || (isAfterHero && distance <= chaseReach)) return false;
    }
    return true;
}

}  // namespace kova
