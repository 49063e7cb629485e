#pragma once

#include "game/enemies/npc/AgentSteering.h"

namespace kova {

class Door;
class PlayerActionController;

/// Takes a squad member over. Until it is given back it ignores the controls, cannot be selected and cannot die.
class NPCPlayerBehaviour : public Component {
public:
    static void Describe(TypeBuilder<NPCPlayerBehaviour>& type);

    Ref<PlayerCharacterController> agent;
    Ref<PlayerSpawner> agentPlayerSpawner;  ///< Supplies the agent when that is not set.
    bool activateOnStart = false;
    bool attachToAgent = false;

    virtual void Activate();
    virtual void Deactivate();  ///< The agent rejoins the squad as its last member.

protected:
    void OnFirstFrame() override;

private:
    void ResolveAgent();
    void SetAgentPlayable(bool isPlayable);
};

/// Walks its agent to a target.
class NPCPlayerBehaviour_Seek : public NPCPlayerBehaviour, public AgentSteering {
public:
    static void Describe(TypeBuilder<NPCPlayerBehaviour_Seek>& type);

    bool moveFirstThenCheckForPath = false;  ///< Walks straight ahead until it first follows a path.

    void Activate() override;
    void Deactivate() override;
    void CancelAgentMovement();

protected:
    void OnCreate() override { TargetSpawnedPlayer(*this); }
    void Tick() override;
    void OnDeactivated() override { CancelAgentMovement(); }
};

/// What a squad mate that fights on its own brings to it: its weapon's reach, and the pace of its attacks. Commands
/// come no closer than an interval, and a run of them is followed by a cooldown. Only the frames on which a command
/// is issued count towards the run, so a run lasts far longer than `attackActionDuration` of play.
class NPCAttacker {
public:
    float attackCommandInputInterval = 0.3f;
    float attackActionDuration = 2;
    float attackCooldownDuration = 0.5f;
    bool overrideTargetDetectionRadius = false;
    float targetDetectionRadius = 10;
    bool overrideTargetRangeAngle = false;
    float targetRangeAngle = 180;  ///< To either side of the agent's forward.
    bool overrideWeaponLevel = false;
    int weaponLevel = 1;

    double lastAttackCommandInputTime() const { return lastAttackCommandInputTime_; }

protected:
    ~NPCAttacker() = default;

    /// Takes the agent's weapon as it is, changed only where an override is set.
    void BindWeapon(const PlayerCharacterController& agent);
    /// The enemy nearest to the agent that its weapon can aim at.
    Ref<SceneObject> FindNearestTarget() const;
    /// Faces the target and issues a command, when the pace allows it and the agent isn't hurt.
    void Attack(PlayerCharacterController& agent, Vec3 targetPosition);
    /// One blow of the weapon; a mate with gadgets may throw one instead.
    virtual void InputAttackCommand();
    void PressGadget(int slot) const;

    Ref<PlayerActionController> playerActionController_;
    Ref<PlayerEntity> playerEntity_;

private:
    double lastAttackCommandInputTime_ = 0;
    double attackCooldownStartTime_ = 0;
    float elapsedAttackDuration_ = 0;
};

/// Keeps its agent at a distance from the nearest enemy, on designer-placed points, and shoots from there.
class NPCPlayerBehaviour_RangedAttacker : public NPCPlayerBehaviour_Seek, public NPCAttacker {
public:
    static void Describe(TypeBuilder<NPCPlayerBehaviour_RangedAttacker>& type);

    Ref<SceneObject> evadePointsGroup;  ///< Its children are the points.
    float evadeDistance = 10;

    Ref<SceneObject> currentEvadePoint() const { return currentEvadePoint_; }

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    Ref<SceneObject> ChooseEvadePoint(Vec3 threat) const;
    bool MoveToEvadePoint(Vec3 threat);

    std::vector<Ref<SceneObject>> evadePoints_;
    Ref<SceneObject> currentEvadePoint_;
    Ref<SceneObject> reachedEvadePoint_;
    Ref<SceneObject> previousReachedEvadePoint_;
};

/// Sends one seeking squad mate that enters it to stand on a closed door's first free switch.
class NPCPlayerDoorFloorSwitchTrigger : public Component {
public:
    static void Describe(TypeBuilder<NPCPlayerDoorFloorSwitchTrigger>& type);

    Ref<Door> door;
    float reachSwitchDistance = 0.3f;
    bool deactivateOnDoorOpened = false;

    void RevertTriggerNPCTarget();

private:
    void OnFirstFrame() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    void OnDoorOpened();
    void ReleaseNPC();

    Ref<Collider> triggerCollider_;
    Ref<NPCPlayerBehaviour_Seek> triggerNPC_;
    Ref<SceneObject> originalNPCTarget_;
    float originalNPCReachTargetDistance_ = 0;
};

}  // namespace kova
