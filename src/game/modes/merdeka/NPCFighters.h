#pragma once

#include "game/enemies/npc/NPCPlayerBehaviour.h"

namespace kova {

class Entity;
class EnemyCodeAssaultWalker;

namespace MissionMerdeka {

/// Tavro shut in the trap: he stands where he is, throws his yo-yo at the nearest enemy, or else at whoever last hurt
/// him, and steps aside when hit, to the first free side of right, left and back.
class NPCPlayerBehaviour_TavroTrapped : public NPCPlayerBehaviour {
public:
    static void Describe(TypeBuilder<NPCPlayerBehaviour_TavroTrapped>& type);

    LayerMask obstacleLayers = LayerMask::All();
    float obstacleRaycastDistance = 5;  ///< How far a side must be free to step that way.
    float attackInterval = 0.5f;
    float idleDistanceToStopEvade = 0.5f;  ///< Moving less than this a frame counts as standing.
    float idleDurationToStopEvade = 1;

    bool shouldEvade = false;
    Vec3 evadeDirection;

    /// Fights with his weapon at level 1 while steered, and gets its level back with full health.
    void Activate() override;
    void Deactivate() override;
    /// Stays subscribed once he is given back, so the player's Tavro still turns to face who hurts him.
    void OnAgentHurt(Entity& entity, Ref<Entity> attacker);

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    double lastAttackTime_ = 0;
    Ref<Entity> attacker_;
    Vec3 lastAgentPosition_;
    float elapsedIdleTime_ = 0;
    int originalWeaponLevel_ = 1;
};

/// Serrin against the assault walker: she runs between evade points away from it, charges her lightning ball at a
/// safe point and lets it go, and shoots the walker while it is stunned.
class NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker : public NPCPlayerBehaviour_Seek {
public:
    static void Describe(TypeBuilder<NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker>& type);

    Ref<EnemyCodeAssaultWalker> targetEnemy;
    Ref<SceneObject> evadePointsGroup;  ///< Its children are the points.
    float evadeDistance = 10;           ///< On the ground plane, from the walker.
    float restTime = 1;                 ///< At a point, before she starts charging.
    float chargeDuration = 3;
    float cooldownDuration = 10;  ///< From one shot to the next charge.
    float shootInterval = 0.5f;   ///< While the walker is stunned.

    Ref<SceneObject> currentEvadePoint() const { return currentEvadePoint_; }
    bool isCharging() const { return isCharging_; }

    void Deactivate() override;
    void OnAgentHurt(Entity& entity, Ref<Entity> attacker);
    void FindTargetEvadePoint();
    void UpdateWhenTargetDown();
    void UpdateWhenReachedTarget();
    void CancelCharge();

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    std::vector<Ref<SceneObject>> evadePoints_;
    Ref<SceneObject> currentEvadePoint_;
    Ref<SceneObject> previousReachedEvadePoint_;
    Ref<SceneObject> reachedEvadePoint_;
    float elapsedRestTime_ = 0;
    float elapsedGadgetChargeTime_ = 0;
    bool isCharging_ = false;
    double lastFireTime_ = 0;
    double lastShootTime_ = 0;
};

}  // namespace MissionMerdeka

}  // namespace kova
