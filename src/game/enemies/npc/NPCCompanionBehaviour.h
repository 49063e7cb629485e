#pragma once

#include "game/enemies/npc/AgentSteering.h"
#include "game/framework/Singleton.h"

namespace kova {

class Entity;

/// Spawns a character that is no part of the squad, and a fresh one whenever that one is lost.
class NPCCompanionBehaviour : public Singleton<NPCCompanionBehaviour> {
public:
    static void Describe(TypeBuilder<NPCCompanionBehaviour>& type);

    Event<> CompanionDeathEvent;  ///< Removing the old companion is up to the listeners.

    Ref<SceneObject> companionTemplate;
    Ref<PlayerCharacterController> agent;
    Ref<SceneObject> spawnPoint;
    bool activateOnStart = false;
    bool attachToAgent = false;
    bool shouldSpawnNew = true;

    Ref<SceneObject> companion;

    virtual void Initialize(Ref<Entity> /*ownerEntity*/) {}
    virtual void Activate();
    virtual void Deactivate();
    virtual void SpawnCompanion();
    virtual void OnCompanionDeathEvent();
    virtual void OnGameOverEvent();  ///< As a death, but the next one waits for `Activate`.

    void OnFirstFrame() override;
};

/// A companion that follows a target, and is replaced when it falls too far behind.
class NPCCompanionBehaviour_Seek : public NPCCompanionBehaviour, public AgentSteering {
public:
    static void Describe(TypeBuilder<NPCCompanionBehaviour_Seek>& type);

    Ref<SceneObject> originalTarget;  ///< What each new companion follows; the first `ChangeTarget` records it.
    float maxDistanceFromTarget = 10;
    bool shouldSeek = true;  ///< False lets it stay behind without being replaced.

    void Activate() override;
    virtual void ChangeTarget(Ref<SceneObject> newTarget);
    void CancelAgentMovement();

    void OnCreate() override { TargetSpawnedPlayer(*this); }
    void Tick() override;
};

}  // namespace kova
