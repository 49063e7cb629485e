#include "game/enemies/spawning/EnemyDropZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/enemies/core/Enemy.h"
#include "game/entities/PlayerEntity.h"
#include "game/level/switching/Switchable.h"

namespace kova {

KOVA_TYPE(EnemyDropZone, Component) {
    KOVA_FIELDS(areaCollider, enemyContainer, enemyTemplate, maxEnemyCount, keepSpawning, selfReset, resetCount,
                triggerActive, activationDelay, activationInterval, sceneObjects, spawnRadius, spawnAngleRange,
                spawnIntervalMin, spawnIntervalMax, landedPositionY, descendHeight, descendDuration);
    KOVA_METHODS(Trigger);
}

void EnemyDropZone::OnFirstFrame() { SetAllActive(sceneObjects, false); }

void EnemyDropZone::OnDeactivated() { SetAllActive(sceneObjects, false); }

void EnemyDropZone::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (player && !player->invisible()) currentTarget_ = player;
}

void EnemyDropZone::OnZoneExit(Collider& other) {
    if (currentTarget_ && &currentTarget_->object() == &other.object()) currentTarget_ = nullptr;
    if (selfReset) RestartIfSpent();
}

void EnemyDropZone::RestartIfSpent() {
    if (spawnedEnemyCount_ != maxEnemyCount || existingEnemyCount_ != 0) return;
    if (resetCount != 0 && currentResetCount_ >= resetCount) return;

    spawnedEnemyCount_ = 0;
    if (++currentResetCount_ == resetCount) selfReset = false;
}

void EnemyDropZone::Tick() {
    if (!enemyTemplate || (keepSpawning && existingEnemyCount_ >= maxEnemyCount)) return;
    if (!keepSpawning && spawnedEnemyCount_ >= maxEnemyCount) return Trigger();

    if (!currentTarget_ || !currentTarget_->object().isActiveInScene() || currentTarget_->invisible()) {
        currentTarget_ = nullptr;
        return;
    }

    spawnCountdown_ -= Time::delta();
    if (spawnCountdown_ > 0) return;

    spawnCountdown_ = Random::Range(spawnIntervalMin, spawnIntervalMax);
    const Vec3 landingPoint = PickLandingPoint();
    Start(SpawnEnemy(landingPoint, LookRotation(Flat(currentTarget_->position() - landingPoint))));
}

Vec3 EnemyDropZone::PickLandingPoint() const {
    const Quat bearing = currentTarget_->rotation() * AngleAxis(Random::Range(-spawnAngleRange, spawnAngleRange), kUp);
    Bounds area = areaCollider->bounds();
    area.size -= kOne;
    const Vec3 point = area.ClosestPoint(currentTarget_->position() + bearing * kForward * spawnRadius);
    return WithY(point, position().y + landedPositionY);
}

Routine EnemyDropZone::SpawnEnemy(Vec3 position, Quat rotation) {
    ++spawnedEnemyCount_;
    ++existingEnemyCount_;
    const Ref<Enemy> enemy = Instantiate(enemyTemplate, {.position = position, .rotation = rotation});
    if (enemyContainer) enemy->object().SetParent(enemyContainer);
    enemy->DeathEvent.Subscribe(this, &EnemyDropZone::OnEnemyKilled);

    enemy->SetEnabled(false);
    enemy->SetCanHit(false);
    co_await Tween::Move(enemy->object(), position, descendDuration).From(position + kUp * descendHeight);
    if (!enemy) co_return;

    enemy->SetEnabled(true);
    enemy->SetCanHit(true);
}

void EnemyDropZone::Trigger() {
    if (std::exchange(triggerActive, false)) Start(RevealObjects());
}

Routine EnemyDropZone::RevealObjects() {
    co_await Seconds(activationDelay);
    for (const Ref<SceneObject> sceneObject : std::vector(sceneObjects)) {
        if (!sceneObject) continue;

        sceneObject->SetActive(true);
        co_await Seconds(activationInterval);
    }
}

}  // namespace kova
