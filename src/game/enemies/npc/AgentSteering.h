#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AstarPathMover;
class PlayerCharacterController;
class PlayerEntity;
class PlayerSpawner;

/// Walks a computer-driven character to a target, along paths. Squad mates and companions share it.
class AgentSteering {
public:
    float repathInterval = 0.5f;
    float reachTargetDistance = 1;  ///< On the ground plane.
    float minDistanceToMove = 0.1f;
    Ref<SceneObject> target;
    Ref<PlayerSpawner> targetPlayerSpawner;  ///< When set, the target is the player it spawns.
    Ref<AstarPathMover> mover;               ///< The behaviour's own, when not set.

    bool reachedTarget = false;

protected:
    ~AgentSteering() = default;

    bool hasActiveTarget() const { return target && target->isActiveInScene(); }

    void TargetSpawnedPlayer(const Component& behaviour);
    void BindMover(const Component& behaviour, const PlayerCharacterController& agent);

    /// Keeps a fresh path to `destination`, and says whether there is still some of it to walk.
    bool UpdatePath(const PlayerCharacterController& agent, Vec3 destination);
    Vec3 OffsetToWaypoint(const PlayerCharacterController& agent) const;
    void StepAlongPath(PlayerCharacterController& agent, Vec3 destination) const;
    static void StopAgent(PlayerCharacterController& agent);

private:
    double lastSeekPathTime_ = 0;
};

}  // namespace kova
