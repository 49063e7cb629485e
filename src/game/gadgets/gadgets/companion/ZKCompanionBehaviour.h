#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/npc/NPCCompanionBehaviour.h"

namespace kova {

class CapsuleCollider;
class Entity;
class ZKCollisionDetection;
class ZKRobot;
class ZKWeapon;

/// Spawns Joren's robot, walks it after him, and switches it between following, attacking and playing the decoy.
class ZKCompanionBehaviour : public NPCCompanionBehaviour_Seek {
public:
    static void Describe(TypeBuilder<ZKCompanionBehaviour>& type);

    static inline AppState<Event<>> ZKDecoyStarted;

    Ref<Entity> ownerEntity;
    Ref<SceneObject> explosionTemplate;  ///< How a decoy ends.

    Ref<ZKRobot> robot() const { return robot_; }
    bool isDecoyActive() const { return isDecoyActive_; }
    void SetIsDecoyActive(bool isActive);
    bool isAttacking() const { return isAttacking_; }
    void SetIsAttacking(bool isAttacking);

    void Initialize(Ref<Entity> owner) override;
    void SpawnCompanion() override;

    void SwitchCompanionMode(bool isActive);
    void SwitchRobotDecoyMode();
    void SwitchRobotAttackMode();

    void ActivatingDecoyMode(Ref<ZKWeapon> ownerWeapon, Ref<SceneObject> decoyTarget);
    void DeactivateDecoyMode();  ///< The robot explodes, and a new one takes its place.
    void DropDecoy();            ///< Lowers the barrier and lets the lured enemies go, and no more.

private:
    void SetRobotAttackMode(bool attacks);

    Ref<ZKRobot> robot_;
    Ref<ZKCollisionDetection> collisionDetector_;
    Ref<CapsuleCollider> attackCollider_;
    float originalReachTargetDistance_ = 0;
    bool isDecoyActive_ = false;
    bool isAttacking_ = false;
};

}  // namespace kova
