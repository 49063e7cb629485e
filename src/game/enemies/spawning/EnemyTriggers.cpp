/*
 * Turns zone contacts and enemy deaths into level events. One component reveals placed enemies
 * when a visible player enters, another fires its event when an enemy does, and a third kills
 * enemies that touch its zone. The group watchers subscribe to the DeathEvent of their listed
 * enemies and recheck the whole list after a death, leaving it to subclasses to fire an event or
 * open a door.
 */
#include "game/enemies/spawning/EnemyTriggers.h"

#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/ProjectConstants.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switchable.h"

namespace kova {

KOVA_TYPE(EnemyActivationTrigger, Component) {
    KOVA_FIELDS(enemies, activationInterval, activationDelay, spawnEffectTemplate, spawnDelay);
    KOVA_METHODS(Trigger, DeactivateEnemies);
}

void EnemyActivationTrigger::Trigger() {
    if (!std::exchange(isTriggered_, true)) Start(ActivateEnemies());
}

void EnemyActivationTrigger::DeactivateEnemies() { SetAllActive(enemies, false); }

void EnemyActivationTrigger::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (player && !player->invisible()) Trigger();
}

Routine EnemyActivationTrigger::ActivateEnemies() {
    co_await Seconds(activationDelay);
    // Works on a copy, since the list may change during the waits. With the default times and an
    // effect, objects on the enemy layer appear 0.2, 0.6 and 1.0 seconds after the trigger: 0.1 of
    // activationDelay, then 0.1 of spawnDelay before each and 0.3 after it.
    for (const Ref<SceneObject> enemy : std::vector(enemies)) {
        if (!enemy) continue;

        if (spawnEffectTemplate && enemy->layer() == ProjectConstants::Layers::ENEMY) {
            SpawnEffect(spawnEffectTemplate, enemy->position());
            co_await Seconds(spawnDelay);
        }
        // The enemy may have been destroyed during spawnDelay, so it is checked again.
        if (enemy) enemy->SetActive(true);
        co_await Seconds(activationInterval);
    }
}

KOVA_TYPE(EnemyActionTrigger, Component) {
    KOVA_FIELDS(triggerEnterEvent, delayInvoke, deactivateOnTriggered);
    KOVA_METHODS(InvokeEvent);
}

void EnemyActionTrigger::OnZoneEnter(Collider& other) {
    if (!other.Get<GenericEnemy>()) return;

    CallLater(delayInvoke, [this] { InvokeEvent(); });
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(EnemyGroupWatcher, Component) { KOVA_FIELDS(enemies); }

void EnemyGroupWatcher::OnFirstFrame() {
    // Subscribes once, so the deaths of enemies added to the list later are not heard.
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy) enemy->DeathEvent.Subscribe(this, &EnemyGroupWatcher::OnEnemyDestroyed);
    }
}

void EnemyGroupWatcher::OnEnemyDestroyed() {
    if (Enemy::AreAllDestroyed(enemies)) OnGroupDestroyed();
}

KOVA_TYPE(EnemyGroupDeathTrigger, EnemyGroupWatcher) {
    KOVA_FIELDS(enemyGroupDeathEvent, delayInvoke);
    KOVA_METHODS(InvokeEvent);
}

void EnemyGroupDeathTrigger::OnGroupDestroyed() {
    CallLater(delayInvoke, [this] { InvokeEvent(); });
}

KOVA_TYPE(EnemyDoorKeeper, EnemyGroupWatcher) { KOVA_FIELDS(door); }

void EnemyDoorKeeper::OnGroupDestroyed() { door->SetIsOpened(true); }

KOVA_PLAIN_TYPE(EnemyCorrectionDestroyer, Component);

void EnemyCorrectionDestroyer::KillEnemy(Collider& other) {
    if (other.object().tag() != ProjectConstants::Tags::ENEMY) return;
    if (const auto enemy = other.Get<GenericEnemy>()) enemy->Kill();
}

}  // namespace kova
