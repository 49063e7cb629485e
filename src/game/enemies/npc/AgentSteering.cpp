/*
 * Moves a character along a path by setting its planar movement direction from the mover's current
 * waypoint. BindMover has to come first, since the path calls use the mover unchecked; UpdatePath
 * then tells the caller whether to take a step.
 */
#include "game/enemies/npc/AgentSteering.h"

#include "game/enemies/core/AstarPathMover.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {

void AgentSteering::TargetSpawnedPlayer(const Component& behaviour) {
    if (!targetPlayerSpawner) return;

    if (const auto player = targetPlayerSpawner->playerEntity()) {
        target = player->object();
    } else {
        // The subscription is made only when there is no player yet; one that already exists is
        // taken as it is.
        targetPlayerSpawner->PlayerSpawnedEvent.Subscribe(behaviour,
                                                          [this](PlayerEntity& spawned) { target = spawned.object(); });
    }
}

void AgentSteering::BindMover(const Component& behaviour, const PlayerCharacterController& agent) {
    if (!mover) mover = behaviour.Get<AstarPathMover>();
    mover->targetMover = agent.object();
}

bool AgentSteering::UpdatePath(const PlayerCharacterController& agent, Vec3 destination) {
    // The search is limited to one per interval, but the mover below is updated on each call.
    if (Time::now() - lastSeekPathTime_ > repathInterval) {
        lastSeekPathTime_ = Time::now();
        mover->SeekPath(agent.position(), destination);
    }
    mover->UpdateMover();

    // Squared lengths spare a root, and height is left out: a destination straight overhead counts
    // as reached.
    reachedTarget = LengthSquared(Flat(destination - agent.position())) <= reachTargetDistance * reachTargetDistance;
    return !reachedTarget && mover->HasPath();
}

Vec3 AgentSteering::OffsetToWaypoint(const PlayerCharacterController& agent) const {
    return Flat(mover->GetCurrentWaypoint() - agent.position());
}

void AgentSteering::StepAlongPath(PlayerCharacterController& agent, Vec3 destination) const {
    const Vec3 step = OffsetToWaypoint(agent);
    const bool isWorthTaking = LengthSquared(step) >= minDistanceToMove * minDistanceToMove;
    agent.SetPlanarMovementDirection(isWorthTaking ? Normalized(step) : kZero);
    // With a minimum of 0.1, a waypoint 0.05 away gives no usable heading, so the agent stands and
    // faces the destination instead.
    if (!isWorthTaking) agent.LookAtDirection(Flat(destination - agent.position()));
}

void AgentSteering::StopAgent(PlayerCharacterController& agent) {
    agent.Stop();
    agent.SetPlanarMovementDirection(kZero);
}

}  // namespace kova
