#pragma once

#include <vector>

#include "game/events/framework/EventStarters.h"

namespace kova {

// Scene components whose story turns on whether the enemy has noticed the squad.

class EnemyAlertZone;
class GenericEnemy;
class PlayerSpawner;
class WaypointMover;

/// Also fires, without the delay, when one of its enemies spots somebody.
class EnemyAlertEventTrigger : public GameEventTrigger {
public:
    static void Describe(TypeBuilder<EnemyAlertEventTrigger>& type);

    std::vector<Ref<GenericEnemy>> enemies;

    void OnFirstFrame() override;
};

/// Makes the level a tail: stay near the target until it gets where it is going, and raise no alarm. There is no
/// revival.
class TargetFollowingEventController : public Component {
public:
    static void Describe(TypeBuilder<TargetFollowingEventController>& type);

    Ref<SceneObject> player;  ///< Left out, it is the character of `playerSpawner`.
    Ref<PlayerSpawner> playerSpawner;
    Ref<SceneObject> target;
    Ref<WaypointMover> targetWaypointMover;
    float lostTargetDistance = 10;
    std::vector<Ref<EnemyAlertZone>> alertZones;

    void OnFirstFrame() override;

private:
    void OnAlertTriggered() { Start(LoseShortly()); }
    Routine Watch();
    Routine LoseShortly();
};

}  // namespace kova
