/*
 * Turns detection and distance into story results. One component fires its event when a listed
 * enemy detects a target. The other compares two positions every frame and ends in a win if the
 * followed mover arrives, or in a game over if the gap grows too wide or an alert zone goes on.
 */
#include "game/events/framework/EnemyWatchers.h"

#include "game/data/run/GameManager.h"
#include "game/enemies/core/Alerts.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/core/Waypoints.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/GameEventUtil.h"

namespace kova {

KOVA_TYPE(EnemyAlertEventTrigger, GameEventTrigger) { KOVA_FIELDS(enemies); }

void EnemyAlertEventTrigger::OnFirstFrame() {
    for (const auto& enemy : enemies) enemy->TargetDetectedEvent.Subscribe(this, &GameEventTrigger::TriggerEvent);
}

KOVA_TYPE(TargetFollowingEventController, Component) {
    KOVA_FIELDS(player, playerSpawner, target, targetWaypointMover, lostTargetDistance, alertZones);
}

void TargetFollowingEventController::OnFirstFrame() {
    // Has to be settled before Watch starts, since without a player its loop ends at once.
    if (!player && playerSpawner && playerSpawner->playerEntity()) player = playerSpawner->playerEntity()->object();
    for (const auto& zone : alertZones)
        zone->onAlertOn.Subscribe(this, &TargetFollowingEventController::OnAlertTriggered);
    Start(Watch());
}

Routine TargetFollowingEventController::Watch() {
    GameEventUtil::ForbidRevival();
    while (target && player && !targetWaypointMover->reachedEnd) {
        // At the default 10, a gap of exactly 10 still passes and 10.1 loses.
        if (Distance(target->position(), player->position()) > lostTargetDistance) co_return OnAlertTriggered();
        co_await NextFrame();
    }
    co_await Seconds(2);
    // The loop also ends when the target or the player is gone, and that alone is no win.
    if (targetWaypointMover && targetWaypointMover->reachedEnd) GameEventUtil::Win();
}

Routine TargetFollowingEventController::LoseShortly() {
    co_await Seconds(1);
    GameManager::instance()->GameOver();
}

}  // namespace kova
