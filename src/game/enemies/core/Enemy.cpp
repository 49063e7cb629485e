/*
 * Reports an enemy to the rest of the game: its id to the save at the first frame, its death to
 * the kill count and to broadcast listeners.
 */
#include "game/enemies/core/Enemy.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Broadcaster.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameData.h"
#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_TYPE(Enemy, Entity) { KOVA_FIELDS(enemyId, spawnPositionOffset_, canHit_, isHookable_, hookOffset_, hookType_); }

bool Enemy::AreAllDestroyed(const std::vector<Ref<Enemy>>& enemies) {
    // An empty list counts as all destroyed.
    return std::ranges::all_of(enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->isDestroyed(); });
}

void Enemy::OnFirstFrame() {
    if (const auto save = GameDataManager::instance()) save->gameData()->AddDebutEnemy(enemyId);
}

void Enemy::OnKilled(Ref<Entity> attacker) {
    Entity::OnKilled(attacker);
    if (const auto game = GameManager::instance()) game->IncreaseEnemyKillCount();
    Broadcaster::Send("EnemyDestroyedByPlayer", Ref<Enemy>(this));
}

bool Enemy::HasClearViewOf(const SceneObject& target, LayerMask obstacles) const {
    const auto hit = Physics::CastLine(position(), target.position(), obstacles, Triggers::Ignore);
    // The target's own collider may lie on an obstacle layer, so hitting it counts as a clear
    // view. A collider on another object blocks, even one on a child of the target.
    return !hit || &hit->collider->object() == &target;
}

}  // namespace kova
