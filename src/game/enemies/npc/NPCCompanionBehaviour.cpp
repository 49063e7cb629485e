/*
 * Keeps a companion in play and, in the seeking variant, walks it after a target. Activation
 * spawns one if it is due and turns off the agent's input, leaving the movement to steering. A
 * death raises the event, marks a spawn as due and activates again, while game over stops at the
 * mark.
 */
#include "game/enemies/npc/NPCCompanionBehaviour.h"

#include "engine/scene/Pool.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/AstarPathMover.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerSpawner.h"

namespace kova {

KOVA_TYPE(NPCCompanionBehaviour, Component) {
    KOVA_FIELDS(companionTemplate, agent, spawnPoint, activateOnStart, attachToAgent, shouldSpawnNew);
    KOVA_METHODS(Activate, Deactivate, OnCompanionDeathEvent);
}

void NPCCompanionBehaviour::OnFirstFrame() {
    if (attachToAgent && agent) object().SetParent(agent->object());
    if (activateOnStart) Activate();
}

void NPCCompanionBehaviour::Activate() {
    object().SetActive(true);
    // Spawning clears the flag, so activating again keeps the present companion.
    if (companionTemplate && shouldSpawnNew) SpawnCompanion();
    if (agent) agent->shouldProcessInput = false;
}

void NPCCompanionBehaviour::Deactivate() { object().SetActive(false); }

void NPCCompanionBehaviour::SpawnCompanion() {
    companion = Pool::Spawn(companionTemplate, spawnPoint->position());
    agent = companion->Get<PlayerCharacterController>();
    shouldSpawnNew = false;
}

void NPCCompanionBehaviour::OnCompanionDeathEvent() {
    // The event goes out while `companion` still refers to the old one; the activation below may
    // overwrite it.
    CompanionDeathEvent();
    shouldSpawnNew = true;
    Activate();
}

void NPCCompanionBehaviour::OnGameOverEvent() {
    CompanionDeathEvent();
    shouldSpawnNew = true;
}

KOVA_TYPE(NPCCompanionBehaviour_Seek, NPCCompanionBehaviour) {
    KOVA_FIELDS(repathInterval, reachTargetDistance, minDistanceToMove, target, originalTarget, targetPlayerSpawner,
                maxDistanceFromTarget, mover, shouldSeek);
    KOVA_METHODS(ChangeTarget, CancelAgentMovement);
}

void NPCCompanionBehaviour_Seek::Activate() {
    NPCCompanionBehaviour::Activate();
    if (originalTarget) target = originalTarget;
    shouldSeek = true;
    if (agent) agent->canControl = true;
}

void NPCCompanionBehaviour_Seek::ChangeTarget(Ref<SceneObject> newTarget) {
    // After changes from A to B and then to C, the original is still A, and the next activation
    // returns to it.
    if (!originalTarget) originalTarget = target;
    target = newTarget;
}

void NPCCompanionBehaviour_Seek::CancelAgentMovement() {
    if (agent) StopAgent(*agent);
}

void NPCCompanionBehaviour_Seek::Tick() {
    if (IsGamePaused() || !hasActiveTarget() || !agent || !agent->object().isActiveInScene()) return;

    const Vec3 destination = target->position();
    // This distance includes height, unlike the reach test in the steering. At a limit of 10, a
    // companion exactly 10 away is kept.
    if (shouldSeek && Distance(agent->position(), destination) > maxDistanceFromTarget) {
        OnCompanionDeathEvent();
        if (originalTarget) ChangeTarget(originalTarget);
        // The agent may just have been replaced, so steering waits for the next tick.
        return;
    }

    BindMover(*this, *agent);
    UpdatePath(*agent, destination) ? StepAlongPath(*agent, destination) : agent->SetPlanarMovementDirection(kZero);
}

}  // namespace kova
